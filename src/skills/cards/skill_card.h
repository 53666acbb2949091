#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component_type.h"
#include "plane/stats/stat.h"

class SceneObject;
class SkillCard;

using SkillCards = std::vector<std::shared_ptr<SkillCard>>;

// Something that a plane can be given for the rest of a run. Cards never change once the catalogue has made them.
class SkillCard {
public:
    std::string name;
    Sprite skillIcon;  // in greys, to be tinted
    SkillCards neededSkillCards;
    std::vector<ComponentType> planeEffects;
    std::vector<ComponentType> bulletEffects;
    std::vector<Stat> stats;
    std::string family;
    int neededLevel = 0;   // the lowest campaign level index that offers it
    float skillPoint = 0;  // its worth to the duel's opponent

    int Level() const;  // 1 to 4: one more than its highest prerequisite
    std::string GetSkillName() const;
    std::string GetDescription() const;

    // Does not enter the card among the taken ones: see SkillManager::TakeCard.
    void ExecuteSkillCard(SceneObject& planeTransform) const;
};
