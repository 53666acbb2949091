#pragma once

#include <vector>

#include "core/run/game_type.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

class Image;
class SkillCard;
class Text;

// How a block of one level type looks. Its images share a parent.
struct LevelProgressBlockSprites {
    LevelType levelType = LevelType::EASY;
    std::vector<Ref<Image>> glowImages;
    Color mainColor;
};

// One level on the road.
class LevelProgressBlock : public Component {
public:
    std::vector<LevelProgressBlockSprites> levelProgressBlockSprites;
    Ref<SceneObject> currentLevelSignal;
    Ref<Text> levelText;
    Ref<SceneObject> newSkillNode;
    Ref<Image> newSkillIcon;
    std::vector<Ref<Component>> iconAnims;  // disabled until they are played

    Color MainColor() const { return currentLevelBlockSprites.mainColor; }

    void Initiliaze(int levelIndex, LevelType levelType);
    void PlayCurrentLevelSignal();
    void NewSkillEnabled(const SkillCard& skillCard);
    void PlayChestAnims();
    void ToggleProgressPanel();

private:
    void SetGlow(Color color);

    int blockLevelIndex = 0;
    LevelProgressBlockSprites currentLevelBlockSprites;
    Color defaultcolor;
};

// On a block's tap area: opens the level's stages, unless the block has slid under the play button.
class ConditionalButtonBlocker : public Component {
public:
    void ClickHandler();
};
