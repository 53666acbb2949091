/*
 * Slides the ability and ultimate pop-ups in and out and keeps their contents current. Opening
 * stores the selection first, because PanelInit reads it, then shows the window and fills it.
 * Equipping and levelling up go through the manager and end in PanelInit again, so the panel shows
 * the new state. Being disabled sends the window back to its hidden height.
 */
#include "loadout/menu/ability_pop_up.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/transition.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/ultimates/ultimate_manager.h"
#include "progression/cards/feature_frame.h"

namespace {
constexpr float kSlideInTime = 0.25f;
constexpr float kAbilitySlideOutTime = 0.5f;
}  // namespace

void SlidingPopUp::ShowCardCount(const Feature& feature) {
    std::string_view colour = feature.HasEnoughCards(0) ? "green" : "red";
    cardCountText->text = fmt::format("<color={}>{}</color>", colour, CardProgressText(feature));
    // The tags carry the colour, so the text's own is plain white.
    cardCountText->color = kWhite;
}

// A closing slide still under way would outlast this one and leave the open window off screen, so it goes first.
void SlidingPopUp::SlideIn() {
    slide.Kill();
    if (!popUp) return;
    // Unscaled, so the window still moves when game time is slowed or stopped.
    slide = Tweens::MoveLocalY(*popUp, kOpenY, kSlideInTime).SetEase(Ease::OutBack).Unscaled();
}

void SlidingPopUp::SlideOut(float duration) {
    slide.Kill();
    if (!popUp) return;
    // Sets only the height, at once, and leaves no tween running.
    if (duration <= 0) {
        Vec3 at = popUp->LocalPosition();
        popUp->SetLocalPosition({at.x, kHiddenY, at.z});
        return;
    }
    slide = Tweens::MoveLocalY(*popUp, kHiddenY, duration).SetEase(Ease::InBack).Unscaled();
}

void AbilityPopUp::OpenPopUp(std::shared_ptr<AbilitySO> abilitySO) {
    selectedAbilitySO = std::move(abilitySO);
    Transition::Show(Object());
    SlideIn();
    PanelInit();
}

void AbilityPopUp::OnDisabled() {
    SlideOut(kAbilitySlideOutTime);
}

void AbilityPopUp::PanelInit() {
    ShowFeature(*selectedAbilitySO, false);
    // Marked as seen before the manager's check below, so that the check already finds it so.
    selectedAbilitySO->SetAbilitySeen();
    AbilityManager::Instance()->NewAbilityUnlockedControl();
    bool equipped = selectedAbilitySO->IsEquipped();
    // Exactly one of the two buttons is shown, whichever fits the equipped state.
    SetShown(alreadyEquippedButton, equipped);
    SetShown(equipButton, !equipped);
}

void AbilityPopUp::EquipAbility() {
    AbilityManager::Instance()->EquipAbility(selectedAbilitySO);
    PanelInit();
}

void AbilityPopUp::LevelUpAbility() {
    AbilityManager::Instance()->LevelUpAbility(*selectedAbilitySO);
    PanelInit();
}

void UltimatePopUp::OpenPopUp(std::shared_ptr<UltimateSO> ultimateSO) {
    selectedUltimateSO = std::move(ultimateSO);
    Transition::Show(Object());
    SlideIn();
    PanelInit();
}

void UltimatePopUp::OnDisabled() {
    // Zero takes the immediate branch, so the window is already hidden when it next opens.
    SlideOut(0);
}

void UltimatePopUp::PanelInit() {
    ShowFeature(*selectedUltimateSO, false);
    selectedUltimateSO->SetUltimateSeen();
    UltimateManager::Instance()->NewUltimateUnlockedControl();
    bool equipped = selectedUltimateSO->IsEquipped();
    SetShown(alreadyEquippedButton, equipped);
    SetShown(equipButton, !equipped);
}

void UltimatePopUp::EquipUltimate() {
    UltimateManager::Instance()->EquipAbility(selectedUltimateSO);
    PanelInit();
}

void UltimatePopUp::LevelUpUltimate() {
    UltimateManager::Instance()->LevelUpAbility(*selectedUltimateSO);
    PanelInit();
}
