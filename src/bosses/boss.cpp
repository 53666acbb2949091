/*
 * Runs a boss fight from the first health calculation to the death. BossInitiliaze opens the boss
 * to hits, starts the behaviours that run on their own and plays the ordered sequence in a loop.
 * Hits lower the health at once but only mark the bar as behind, and LateUpdate brings it up to
 * date. Death, and removal without one, both go through StopBehaviours, which stops the routines
 * before it calls Kill on the moves.
 */
#include "bosses/boss.h"

#include "breakables/balls/brekable.h"
#include "breakables/brekable_effect_controller.h"
#include "breakables/critical_hit.h"
#include "breakables/spawning/brekable_spawner.h"
#include "core/audio/audio_manager.h"
#include "core/economy/currency_drop_manager.h"
#include "core/events/event_bus.h"
#include "core/events/game_events.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "engine/render/feedback_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/slider.h"
#include "plane/control/plane_locator.h"
#include "plane/stats/plane_stat_controller.h"
#include "skills/plane_level_controller.h"

namespace {

constexpr float kMinFightSeconds = 15;
constexpr float kMaxFightSeconds = 50;
// Health at or below this counts as zero, so that a rounding remainder cannot keep a boss alive.
constexpr float kDeadBelow = 0.001f;
constexpr float kBlinkInterval = 3;
constexpr float kBlinkTime = 0.3f;
constexpr float kPunch = 0.1f;
constexpr float kPunchTime = 0.1f;
constexpr float kShardTime = 0.5f;
constexpr float kShardShrinkTime = 0.4f;
constexpr int kMinCoins = 5;
constexpr int kMaxCoins = 14;

const PlaneStatController& PlayerStats() {
    return *PlaneLocator::Instance()->playerStatController;
}

// A black copy of the eyes that lies over them, drawn up out of sight.
Ref<SpriteRenderer> AddEyelids(const SpriteRenderer& eyes) {
    return eyes.Object().AddChild("Eyelids").Add<SpriteRenderer>([&](SpriteRenderer& lids) {
        lids.sprite = eyes.sprite;
        lids.size = eyes.size;
        lids.color = kBlack;
        lids.material.clipDown = 1;
        lids.sortingLayer = eyes.sortingLayer;
        lids.sortingOrder = eyes.sortingOrder + 1;
    });
}

}  // namespace

// At 100 damage a second the bounds are 1500 and 5000: a wish for 1000 gives 1500, and one for
// 9000 gives 5000. The cap of Brekable::kMaxHealth comes last, so it wins even over the lower
// bound.
float BossHealth(float wantedHealth, float playerDamagePerSec) {
    const float health =
        Clamp(wantedHealth, kMinFightSeconds * playerDamagePerSec, kMaxFightSeconds * playerDamagePerSec);
    return Clamp(health, 0, Brekable::kMaxHealth);
}

void Boss::OnCreated() {
    if (bossEyes) eyelids = AddEyelids(*bossEyes);
}

void Boss::OnStarted() {
    // The bar is the spawner's. It is fetched before the health is calculated, because ShowHealth
    // skips a null bar.
    healthSlider = BrekableSpawner::Instance()->bossHealthSlider;
    SetShown(healthSlider, true);
    CalculateHealth(baseHealthMultiplier);
    Start(BlinkRoutine());
}

Routine Boss::BlinkRoutine() {
    while (eyelids && currentHealth > 0) {
        // The two yoyo loops close the lids and open them again. The wait below runs from the
        // start of the blink, not from its end.
        blinkTween = Tweens::Field(*eyelids, eyelids->material.clipDown, 0, kBlinkTime).SetLoops(2, Loop::Yoyo);
        co_await Seconds(kBlinkInterval);
    }
}

// Health.

void Boss::CalculateHealth(float multiplier) {
    const auto stat = [](StatType type) { return PlayerStats().GetStat(type, kMadKingSender); };
    // For example, 10 damage, 3 projectiles and a fire rate of 4 make 120 a second.
    calculatedPlayerDamagePerSec = stat(StatType::DAMAGE) * stat(StatType::PROJECTILECOUNT) * stat(StatType::FIRERATE);
    const bool campaign = GameManager::Instance()->gameType == GameType::LEVEL;
    // Outside the campaign the multiplier is in effect a number of seconds: 20 at 100 damage a
    // second asks for 2000 health. In the campaign it scales the level's base health instead, and
    // the player's damage only sets the bounds.
    const float measure = campaign ? BrekableSpawner::Instance()->baseHealth : calculatedPlayerDamagePerSec;
    baseHealth = currentHealth = BossHealth(measure * multiplier, calculatedPlayerDamagePerSec);
    ShowHealth();
}

void Boss::ShowHealth() {
    healthBehind = false;
    // InverseLerp runs here from full to empty, so one minus it is the share left: 25 of 100 lies
    // 0.75 of the way down and shows as 0.25.
    if (healthSlider) healthSlider->SetValue(1 - InverseLerp(baseHealth, 0, currentHealth));
}

// The boss takes many hits a frame in a heavy fight; its bar needs to be right only when the frame is drawn.
void Boss::LateUpdate() {
    if (healthBehind) ShowHealth();
}

// Returns true only for the hit that kills. A refused hit and one that leaves some health both
// return false.
bool Boss::Hit(float damage, Ref<SceneObject> sender) {
    if (!bossCanGetHit || isDead || (shieldListener && shieldListener->ShieldActive())) return false;

    RolledHit hit = RollCritical(damage);
    // The stat is a factor, not an addition: 1.5 turns 10 damage into 15. At zero or below the
    // damage stays as rolled.
    if (const float extra = PlayerStats().GetStat(StatType::BOSSEXTRADAMAGE); extra > 0) hit.damage *= extra;
    currentHealth = Clamp(currentHealth - hit.damage, 0, baseHealth);
    if (currentHealth <= kDeadBelow) currentHealth = 0;

    healthBehind = true;
    ShowDamage(hit, Object(), sender);
    hitEffect->Play();
    PunchScale();
    // Listeners hear the whole damage, not the health lost: 50 against a remaining 20 is reported
    // as 50. They also hear the killing hit, before Die runs.
    for (const Ref<IBossOnHitListener>& listener : hitListeners) listener->OnHit(hit.damage);

    if (currentHealth > 0) return false;
    ShowHealth();  // the bar is hidden as the boss dies, empty
    Die(sender);
    return true;
}

void Boss::PunchScale() {
    // The running punch is finished first, so that quick hits do not stack relative punches on a
    // half-grown scale.
    scaleTween.Complete();
    scaleTween = Tweens::Scale(Object(), kPunch, kPunchTime).Relative().SetEase(Ease::Linear).SetLoops(2, Loop::Yoyo);
}

// The amount is a share of full health, so 0.1 restores a tenth; the clamp stops it at full.
void Boss::Heal(float percentAmount) {
    currentHealth = Clamp(currentHealth + baseHealth * percentAmount, 0, baseHealth);
    ShowHealth();
}

// Moves.

void Boss::BossInitiliaze() {
    bossCanGetHit = true;
    // The listeners are gathered once, so one added to the object later hears no hits.
    hitListeners = Object().GetAll<IBossOnHitListener>();
    for (const Ref<IBossBehaviour>& behaviour : Object().GetAll<IBossBehaviour>()) {
        // Behaviours named in a slot are left out here, because PlayStep starts them for their own
        // step.
        if (!IsInSequence(behaviour)) behaviour->Initiliaze();
    }
    shieldListener = Get<IShieldable>();
    if (!orderedSequence.empty()) Start(SequenceRoutine());
}

bool Boss::IsInSequence(const Ref<IBossBehaviour>& behaviour) const {
    const auto isIt = [&](const Ref<Component>& component) { return component.As<IBossBehaviour>() == behaviour; };
    return std::ranges::any_of(orderedSequence, [&](const BossBehaviourSlot& slot) {
        return isIt(slot.component) || std::ranges::any_of(slot.parallelBehaviours, isIt);
    });
}

Routine Boss::SequenceRoutine() {
    while (true) {
        for (int index = 0; index < Count(orderedSequence); ++index) {
            if (currentHealth <= 0) co_return;
            if (IsPlayable(orderedSequence[index])) co_await PlayStep(index);
        }
        ++sequencesPlayed;
        // Without this wait, a sequence with no playable step would spin forever inside one frame.
        co_await NextFrame();
    }
}

bool Boss::IsPlayable(const BossBehaviourSlot& slot) const {
    // An unplayable slot is passed over and the sequence goes on. The message is logged again on
    // each pass.
    if (slot.Behaviour()) return true;
    if (const Component* component = slot.component.Get()) {
        Log::Warning("{}: {} ISequentialBossBehaviour implement etmiyor.", Object().name,
                     ClassName(typeid(*component)));
    } else {
        Log::Error("Slot null veya slot.component null!");
    }
    return false;
}

Routine Boss::PlayStep(int index) {
    // The slot is copied, so the step keeps its own values across the waits below.
    const BossBehaviourSlot slot = orderedSequence.at(index);
    if (slot.waitBefore > 0) co_await Seconds(slot.waitBefore);

    for (const Ref<Component>& component : slot.parallelBehaviours) {
        if (Ref<IBossBehaviour> parallel = component.As<IBossBehaviour>()) parallel->Initiliaze();
    }
    // Started apart, so that a fault in the move does not end the whole sequence.
    const RoutineHandle move = Start(slot.Behaviour()->Execute(*this));
    if (move) co_await move;
    // The parallel behaviours end with the move, before the closing wait begins.
    for (const Ref<Component>& component : slot.parallelBehaviours) {
        if (Ref<IBossBehaviour> parallel = component.As<IBossBehaviour>())
            Faults::Guard(typeid(Boss), [&] { parallel->Kill(); });
    }

    if (slot.waitAfter > 0) co_await Seconds(slot.waitAfter);
}

// Death.

void Boss::Die(Ref<SceneObject> sender) {
    if (isDead) return;
    // Set before the event goes out, so that a hit dealt by one of its handlers is refused.
    isDead = true;
    EventBus::Publish(GameEvents::BossDefeatedEvent{LevelManager::Level()});
    blinkTween.Kill();
    PlaneLevelController::Instance()->AddBossDeadCount();

    PolygonCollider& outline = *Get<PolygonCollider>();
    // The collider is off from here on, but its outline still serves as the shape handed to Break.
    outline.SetEnabled(false);
    BrekableSpawner::Instance()->brekableDestroyEffect->Play();
    AudioManager::Instance()->PlaySound(ClipType::BossDefeated, true, false);
    BrekableEffectController::Instance()->Break(outline, sender, kShardTime, kShardShrinkTime);
    if (deathEffect) Instantiate(deathEffect, Position());

    // The moves are ended before OnBossDefeated is raised, so its handlers run after their Kill
    // calls.
    StopBehaviours();
    OnBossDefeated();
    SetShown(healthSlider, false);
    const auto coins = static_cast<float>(Random().Int(kMinCoins, kMaxCoins + 1));
    CurrencyDropManager::Instance()->SpawnCurrency(Position(), ItemType::Coin, coins, true, false,
                                                   TransactionPlacement::earning_from_enemy);
    Object().Destroy();
}

// A boss taken away without a death, as when another is called in its place, still ends its moves: what they have put
// into the field must not stay there.
void Boss::OnDestroyed() {
    if (!isDead) StopBehaviours();
}

void Boss::StopBehaviours() {
    // The running move goes first, also what it runs on its own component, or it could bring back what its Kill has
    // just cleared away before the boss is gone at the frame's end.
    StopAllRoutines();
    for (const BossBehaviourSlot& slot : orderedSequence) {
        if (slot.Behaviour()) slot.component->StopAllRoutines();
    }
    // A component that is both a move and a behaviour gets Kill from both loops, which the
    // contract allows.
    for (const BossBehaviourSlot& slot : orderedSequence) {
        if (Ref<ISequentialBossBehaviour> move = slot.Behaviour()) Faults::Guard(typeid(Boss), [&] { move->Kill(); });
    }
    for (const Ref<IBossBehaviour>& behaviour : Object().GetAll<IBossBehaviour>())
        Faults::Guard(typeid(Boss), [&] { behaviour->Kill(); });
}
