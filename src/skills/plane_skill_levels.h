#pragma once

#include "core/singleton.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"

// How the skills look as their families grow: one entry for each visual level. Each family's content fills its own.
class PlaneSkillLevels : public Singleton<PlaneSkillLevels> {
public:
    std::vector<Sprite> spritesByLevel;  // the rocket's
    std::vector<Color> colorsByLevel;    // the rocket's
    std::vector<Color> bladeFormationOutsideColorsByLevel;
    std::vector<Color> bladeFormationInsideColorsByLevel;
    std::vector<Color> boomerangOutsideColorsByLevel;
    std::vector<Color> boomerangInsideColorsByLevel;
    std::vector<Color> bouncingBallColorsByLevel;
    std::vector<Color> busterSwordColorsByLevel;
    std::vector<Color> chainBulletColorsByLevel1;
    std::vector<Color> chainBulletColorsByLevel2;
    std::vector<Color> waveBulletColorsByLevel;
    std::vector<Color> waveBulletColorsByLevel2;
    std::vector<Color> teslaCoilColorsByLevel;
    std::vector<Color> spikeOutsideColorsByLevel;
    std::vector<Color> spikeInsideColorsByLevel;
};

// Most families keep their first look below this visual level.
inline constexpr int kFirstGrownLevel = 3;

// Both duel planes and repeated pickups count towards a visual level, so it can pass the end of a table.
template <class Look>
const Look& LookAtLevel(const std::vector<Look>& table, int level) {
    return table.at(ClampInt(level, 0, Count(table) - 1));
}
