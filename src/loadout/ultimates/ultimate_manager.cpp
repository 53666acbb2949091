/*
 * Runs the ultimate both in the inventory and in a fight. Equipping or levelling fires OnChanged,
 * whose listener UpdateFramesVisual looks up the equipped ultimate again and redraws the frames.
 * At game start the equipped one is added to the player's plane, which sets a timer going in
 * Update; when that runs out, ultimateReadyToSpawn is raised and the next call of DropPickupIfDue
 * turns it into a pickup. OnStarted fires OnChanged once itself, so that equippedUltimate is
 * filled in before the game starts.
 */
#include "loadout/ultimates/ultimate_manager.h"

#include "breakables/spawning/brekable_spawner.h"
#include "core/audio/audio_manager.h"
#include "core/economy/economy_manager.h"
#include "core/events/event_bus.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "engine/math/random.h"
#include "engine/render/feedback_player.h"
#include "engine/render/particle_system.h"
#include "loadout/catalogue.h"
#include "loadout/menu/ability_frame.h"
#include "loadout/menu/ability_pop_up.h"
#include "plane/control/plane_controller.h"
#include "plane/control/plane_locator.h"
#include "plane/health/bloom_flash.h"
#include "plane/stats/plane_stat_controller.h"
#include "progression/cards/level_up.h"
#include "progression/inventory/deck_slot.h"

namespace {
constexpr float kShortestRecharge = 35;
constexpr float kLongestRecharge = 75;
constexpr Color kCatchTint{0.169f, 1, 0, 1};
constexpr int kLastLevelWithoutBadges = 23;
}  // namespace

void UltimateManager::OnStarted() {
    WarnIfBloomMissing(volume);
    ResetAtFirstLaunch(allUltimates, "UltiesInit");
    if (CountUnlocked(allUltimates) > 0 && ultimateDeckSlot) ultimateDeckSlot->UnlockIt();
    OnChanged.Add(this, &UltimateManager::UpdateFramesVisual);
    OnChanged();
    GameManager::Instance()->OnGameStart.Add(this, &UltimateManager::AddEquippedUltimate);

    if (!BadgesShown()) return;
    EconomyManager::Instance()->OnItemAmountChanged.Add(this, &UltimateManager::ExclamationControl);
    ExclamationControl();
    NewUltimateUnlockedControl();
}

bool UltimateManager::BadgesShown() const {
    // With the limit at 23, badges first appear when Level() is 24.
    return LevelManager::Level() > kLastLevelWithoutBadges;
}

void UltimateManager::OpenPopUpMenu(const std::shared_ptr<UltimateSO>& ultimateSO) {
    ultimatePopUp->OpenPopUp(ultimateSO);
}

void UltimateManager::UpdateFramesVisual() {
    equippedUltimate = FindEquipped(allUltimates);
    for (const Ref<UltimateFrame>& frame : ultFrames) {
        frame->InitFrame();
        frame->ToggleEquipped(frame->ultimateSO == equippedUltimate);
    }
    if (equippedUltimate && ultimateDeckSlot) ultimateDeckSlot->EquipAbility(equippedUltimate);
    if (BadgesShown()) ExclamationControl();
}

void UltimateManager::ExclamationControl() {
    bool any = MarkUpgradable(ultFrames);
    SetShown(inventoryMenuExclamation, any);
    SetShown(ultimateContainerExclamation, any);
}

// The menu's "new" badges follow the last unlocked card.
void UltimateManager::NewUltimateUnlockedControl() {
    for (const Ref<UltimateFrame>& frame : ultFrames) {
        if (!frame->unlocked) continue;
        bool unseen = !frame->Seen();
        frame->ToggleNew(unseen);
        SetShown(newUltimateImage, unseen);
        SetShown(newUltimateContainerImage, unseen);
    }
}

void UltimateManager::EquipAbility(const std::shared_ptr<UltimateSO>& ultimateSO) {
    // Written before OnChanged, because UpdateFramesVisual looks the equipped ultimate up again
    // and IsEquipped compares names with this saved value.
    Save::SetString(kEquippedUltimateKey, ultimateSO->ultimateName);
    equippedUltimate = ultimateSO;
    OnChanged();
}

void UltimateManager::LevelUpAbility(UltimateSO& ultimateSO) {
    BuyNextLevel(ultimateSO, TransactionPlacement::ultimate_level_upgrade);
    OnChanged();
    EventBus::Publish(GameEvents::UltimateUpgradeEvent{ultimateSO.ultimateName});
}

void UltimateManager::GainUltimateCard(int amount) {
    if (equippedUltimate) equippedUltimate->AddCard(amount);
}

void UltimateManager::AddEquippedUltimate() {
    if (GameManager::Instance()->gameType == GameType::PVP || !equippedUltimate) return;
    AddUltimateToPlane(*equippedUltimate, *PlaneLocator::Instance()->playerPlaneTransform);
}

void UltimateManager::AddUltimateToPlane(const UltimateSO& ultimateSO, SceneObject& planeTransform) {
    // Without an effect nothing is added and the recharge timer is not started.
    if (!ultimateSO.ultimateEffectPrefab) return;
    planeTransform.Add(*ultimateSO.ultimateEffectPrefab);
    ultActivated = true;
    GetRandomUltimateDuration();
}

void UltimateManager::GetRandomUltimateDuration() {
    // The stat shortens both ends of the range: at 0.2 the share is 0.8, so the wait falls between
    // 28 and 60 seconds instead of 35 and 75.
    float share = 1 - PlaneLocator::Instance()->playerStatController->GetStat(StatType::ULTIMATERECHARGESPEED);
    ultDuration = Random().Range(share * kShortestRecharge, share * kLongestRecharge);
}

void UltimateManager::Update() {
    // Once a pickup is due, the timer rests until DropPickupIfDue takes the flag, so charges do
    // not pile up.
    if (!ultActivated || ultTimer >= ultDuration || ultimateReadyToSpawn) return;
    // A boss fight holds the timer where it stands.
    if (BrekableSpawner::Instance()->isBossActive) return;

    ultTimer += Time::Delta();
    if (ultTimer < ultDuration) return;
    ultTimer = 0;
    ultimateReadyToSpawn = true;
    // The next wait is drawn now, though it starts counting only after the drop.
    GetRandomUltimateDuration();
}

const Template& UltimateManager::GetUlt() {
    ultTimer = 0;
    return ultimateObj;
}

void UltimateManager::DropPickupIfDue(Vec3 position) {
    // The exchange reads and clears the flag in one step, so one charge gives a single pickup even
    // if several balls die in a frame.
    if (std::exchange(ultimateReadyToSpawn, false)) Instantiate(GetUlt(), position);
}

void UltimateManager::TakeUltimate(SceneObject& taker) {
    FlashBloom(volume, kCatchTint);
    takeUltimateEffect->Play();
    AudioManager::Instance()->PlaySound(ClipType::TakeUltimate, false, false);
    taker.Get<PlaneController>()->ultimateParticle->Play();
}
