/*
 * Builds the road when the menu starts: one block per level from the current one on, each placed
 * along the path and marked if a new skill unlocks there. The first block is the current level,
 * and its colour is passed on to the play button and the completed stretch. The road hides itself
 * when the game starts.
 */
#include "progression/road/level_progress_manager.h"

#include <algorithm>

#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "engine/scene/spline_path.h"
#include "engine/ui/text.h"
#include "progression/road/level_progress_block.h"
#include "progression/road/level_title.h"
#include "skills/skill_manager.h"

namespace {
constexpr float kButtonShade = 0.65f;
}  // namespace

void LevelProgressManager::OnCreated() {
    GameManager::Instance()->OnGameStart.Add(this, &LevelProgressManager::CloseLevelProgress);
}

void LevelProgressManager::OnStarted() {
    const int current = LevelManager::Level();
    const SkillCards newSkills = SkillManager::Instance()->GetUnlockedeableSkillCards();
    levelText->text = LevelTitle(current);

    for (int ahead = 0; ahead < kBlockCount; ++ahead) {
        const int level = SaturatingAdd(current, ahead);
        LevelProgressBlock& block = AddBlock(level);
        auto skill = std::ranges::find(newSkills, level, &SkillCard::neededLevel);
        if (skill != newSkills.end()) block.NewSkillEnabled(**skill);
    }
    levelProgressBlocks.front()->PlayCurrentLevelSignal();
    levelProgressBlocks.front()->PlayChestAnims();
    // Comes after the loop because it takes its colour from the first block.
    SetPlayButton();
}

LevelProgressBlock& LevelProgressManager::AddBlock(int levelIndex) {
    SceneObject& object = Instantiate(blockTemplate, parentTransform);
    SplinePositioner& positioner = *object.Get<SplinePositioner>();
    positioner.path = path;
    // The count is read before this block is added, so the first lies at 3, the second at 5.5 and
    // the third at 8.
    positioner.SetDistance(kFirstBlockDistance + kBlockSpacing * Count(levelProgressBlocks));

    LevelProgressBlock& block = *object.Get<LevelProgressBlock>();
    levelProgressBlocks.push_back(block);
    block.Initiliaze(levelIndex, LevelManager::Instance()->GetLevelType(levelIndex));
    return block;
}

void LevelProgressManager::SetPlayButton() {
    const Color color = levelProgressBlocks.at(0)->MainColor();
    if (playButton3DSprite) playButton3DSprite->color = color;
    for (const Ref<Renderer>& sprite : playButtonBackgroundSprites) sprite->color = color.Darkened(kButtonShade);
    // Needs at least one background sprite, unlike the 3D sprite above, which may be left unset.
    playButtonBackgroundSprites.at(0)->material.shineColor = color;
    completedStretch->color = color;
}
