/*
 * Turns holding and releasing the finger into a charge and a shot. While the ability is not ready,
 * each held frame adds to chargeTimer; once that reaches chargeDuration, the next release fires
 * and empties the gauge. Lifting the finger early keeps the partial charge for the next hold.
 * Nothing happens until EquipAbility has run, outside GameStatus::GAME, or while a panel has set
 * isActive to false.
 */
#include "loadout/abilities/ability_use.h"

#include "core/run/game_manager.h"
#include "engine/input/input.h"
#include "engine/storage/save.h"
#include "engine/ui/image.h"
#include "loadout/abilities/ability.h"
#include "loadout/abilities/ability_so.h"
#include "plane/stats/plane_stat_controller.h"

namespace {
constexpr const char* kHintKey = "UseAbilityText";  // 1 during the first run with an ability
}

void AbilityUse::EquipAbility(std::shared_ptr<AbilitySO> abilitySO, Ref<Ability> ability) {
    selectedAbilitySO = std::move(abilitySO);
    selectedAbility = ability;
    // The stat is a share taken off the time: 10 seconds with a stat of 0.2 gives 8. It is worked
    // out only here, so later changes of stat or level do not alter the charge.
    chargeDuration = selectedAbilitySO->chargingDurations.at(selectedAbilitySO->GetCurrentLevel()) *
                     (1 - Get<PlaneStatController>()->GetStat(StatType::ABILITYRECHARGESPEED));
    isActive = true;
    // Written only when the key is missing, so a flag stored as false stays false and the hint
    // does not return.
    if (!Save::Has(kHintKey)) Save::SetFlag(kHintKey, true);
}

void AbilityUse::Update() {
    if (!selectedAbility || !isActive || GameManager::Instance()->gameStatus != GameStatus::GAME) return;
    if (!abilityReady && Input::Held()) {
        Charge();
    } else if (abilityReady && Input::Released()) {
        Fire();
    }
}

void AbilityUse::Charge() {
    chargeTimer += Time::Delta();
    // The division is reached only while the duration is above the timer, so a duration of zero
    // goes straight to full without dividing.
    if (chargeTimer < chargeDuration) {
        fillAmountImage->fillAmount = chargeTimer / chargeDuration;
        return;
    }
    fillAmountImage->fillAmount = 1;
    SetShown(abilityFeedbackImage, true);
    SetReady(true);
}

void AbilityUse::Fire() {
    SetReady(false);
    SetShown(abilityFeedbackImage, false);
    chargeTimer = 0;
    fillAmountImage->fillAmount = 0;
    selectedAbility->Use();
}

void AbilityUse::SetReady(bool ready) {
    abilityReady = ready;
    SetShown(chargeReady, ready);
    SetShown(firsTimeUsingText, ready && Save::GetFlag(kHintKey));
}

void AbilityUse::SkillPanelActive() {
    isActive = false;
    // chargeTimer is kept, so an ability that was full becomes ready again in the first held frame
    // after the panel closes.
    SetReady(false);
}

void AbilityUse::SkillPanelDeactive() {
    isActive = true;
}
