/*
 * Draws a road block in the look of its level type and forwards taps to the stage window.
 * Initiliaze must come first, since the other colour changes use the look it picks. Blocks start
 * darkened, and PlayCurrentLevelSignal brings back the full glow.
 */
#include "progression/road/level_progress_block.h"

#include "core/ui/ui_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/rewards/level_reward_loader_manager.h"
#include "progression/road/play_button.h"
#include "skills/cards/skill_card.h"

namespace {
constexpr float kDimmingAhead = 0.5f;
}  // namespace

void LevelProgressBlock::Initiliaze(int levelIndex, LevelType levelType) {
    for (const LevelProgressBlockSprites& look : levelProgressBlockSprites) {
        // Switching the parent of the first image switches the whole look, so each look needs at
        // least one image.
        look.glowImages.at(0)->Object().Parent()->SetActive(look.levelType == levelType);
        if (look.levelType == levelType) currentLevelBlockSprites = look;
    }
    blockLevelIndex = levelIndex;
    levelText->text = std::to_string(SaturatingAdd(levelIndex, 1));
    defaultcolor = currentLevelBlockSprites.glowImages.at(0)->color;
    SetGlow(defaultcolor.Darkened(kDimmingAhead));
}

void LevelProgressBlock::SetGlow(Color color) {
    for (const Ref<Image>& image : currentLevelBlockSprites.glowImages) image->color = color;
}

void LevelProgressBlock::PlayCurrentLevelSignal() {
    SetGlow(defaultcolor);
    SetShown(currentLevelSignal, true);
    // Each image keeps its own alpha, so faded parts of the signal stay faded in the new colour.
    for (const Ref<Image>& image : currentLevelSignal->GetAllInChildren<Image>())
        image->color = MainColor().WithAlpha(image->color.a);
}

void LevelProgressBlock::NewSkillEnabled(const SkillCard& skillCard) {
    SetShown(newSkillNode, true);
    newSkillIcon->sprite = skillCard.skillIcon;
}

void LevelProgressBlock::PlayChestAnims() {
    for (const Ref<Component>& animation : iconAnims) animation->SetEnabled(true);
}

void LevelProgressBlock::ToggleProgressPanel() {
    LevelRewardLoaderManager::Instance()->OpenProgressionWindow(blockLevelIndex);
}

void ConditionalButtonBlocker::ClickHandler() {
    // The play button handles its own taps, so a block beneath it stays quiet and one tap does not
    // do both.
    if (Scenes::Find<PlayButton>()->IsUnderPointer()) return;
    UIManager::PlayClickFeedback();
    Object().GetInParents<LevelProgressBlock>()->ToggleProgressPanel();
}
