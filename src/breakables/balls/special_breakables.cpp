/*
 * Gives the cracking balls their deaths. Damage runs through TakeDamage, which reaches ShowHealth
 * after each hit, and there the cracks follow the health lost. The currency ball adds coins and
 * gems to the shared death, while the question mark ball replaces it with a routine that freezes
 * time, swells and hands over to the skill wheel.
 */
#include "breakables/balls/special_breakables.h"

#include "core/economy/currency_drop_manager.h"
#include "core/economy/economy_manager.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "liveops/tasks/task_manager.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/abilities/ability_use.h"
#include "plane/control/plane_controller.h"
#include "plane/control/plane_locator.h"
#include "skills/skill_manager.h"

namespace {

constexpr float kMinCoinShare = 0.01f;  // of what the level is worth
constexpr float kMaxCoinShare = 0.02f;
constexpr float kGemChance = 0.1f;
constexpr int kMostGems = 2;
constexpr float kSwell = 0.3f;
constexpr float kSwellTime = 1.5f;

void Drop(Vec3 position, ItemType currency, int amount) {
    CurrencyDropManager::Instance()->SpawnCurrency(position, currency, static_cast<float>(amount), true, false,
                                                   TransactionPlacement::earning_from_enemy);
}

}  // namespace

void ShowCracks(const std::vector<Ref<SceneObject>>& cracks, float currentHealth, float baseHealth) {
    // With health 100 and four cracks a share is 25, so at 40 left 60 / 25 = 2.4 shows two cracks.
    const float unlockCrackThreshold = baseHealth / static_cast<float>(cracks.size());
    const int shown = std::min(Count(cracks), FloorToInt((baseHealth - currentHealth) / unlockCrackThreshold));
    for (int i = 0; i < shown; ++i) cracks[i]->SetActive(true);
}

bool CrackingBreakable::Hit(float damage, Ref<SceneObject> sender) {
    return TakeDamage(damage, sender);
}

void CrackingBreakable::ShowHealth() {
    // Does not call the base version, so the number and the ring's colour are left alone.
    ShowCracks(cracks, currentHealth, baseHealth);
}

void CurrencyBreakable::Die(Ref<SceneObject> sender) {
    Brekable::Die(sender);
    ++TaskManager::Instance()->destroyedSpecialBallCount;
    const float levelCoin = EconomyManager::Instance()->baseLevelCoin;
    // At a level worth of 1000 the bounds are 10 and 20; below 50 both round down to 0.
    const int coins = Random().Int(FloorToInt(levelCoin * kMinCoinShare), FloorToInt(levelCoin * kMaxCoinShare));
    Drop(Position(), ItemType::Coin, coins);
    if (AbilityManager::Instance()->anyAbilityOpened && Random().Value() > 1 - kGemChance) {
        Drop(Position(), ItemType::Gem, Random().Int(1, kMostGems + 1));
    }
    DisposeShortly();
}

void QuestionMarkBreakable::Die(Ref<SceneObject> /*sender*/) {
    // After a death by damage the health stays 0 while Reveal waits, so TakeDamage refuses further
    // hits and does not start it twice.
    Start(Reveal());
}

Routine QuestionMarkBreakable::Reveal() {
    // Another panel may be holding the run.
    while (Time::Scale() < 1) co_await NextFrame();

    const Ref<SceneObject> sparkle = Instantiate(sparklePrefab, Position());
    const Ref<AbilityUse> abilityUse = PlaneLocator::Instance()->playerPlaneTransform->Get<AbilityUse>();
    abilityUse->SkillPanelActive();
    Time::SetScale(0);
    PlaneLocator::Instance()->playerPlaneController->StopPlane();
    ++TaskManager::Instance()->destroyedSpecialBallCount;
    PlayDestroyEffects();
    OnDie();
    if (myAnim) myAnim();

    // Unscaled, as time stands still here; relative, so a scale of 1 grows to 1.3.
    const Tween swell = Tweens::Scale(Object(), kSwell, kSwellTime).Relative().SetEase(Ease::Linear).Unscaled();
    co_await swell;
    // The wheel starts the run again when it closes.
    SkillManager::Instance()->OpenSpinner(0);
    sparkle->Destroy();
    Dispose();
}
