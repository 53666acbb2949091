#pragma once

#include <vector>

#include "bosses/boss_behaviour.h"
#include "breakables/targets.h"
#include "engine/scene/component.h"

class FeedbackPlayer;
class Slider;
class SpriteRenderer;

// A boss's full health: what the level asks for, but always 15 to 50 seconds of the player's fire.
float BossHealth(float wantedHealth, float playerDamagePerSec);

// The root of every boss: its health, its blink, the order of its moves, and its death.
class Boss : public Component, public IHitable, public IHealable {
public:
    float baseHealthMultiplier = 1;
    // How far below the bosses' place it stands: a boss whose guards circle it keeps them under the run's top bar.
    float restDrop = 0;
    Ref<FeedbackPlayer> hitEffect;
    Template deathEffect;
    Ref<SpriteRenderer> bossEyes;
    std::vector<BossBehaviourSlot> orderedSequence;

    Signal<> OnBossDefeated;
    bool bossCanGetHit = false;
    float calculatedPlayerDamagePerSec = 0;

    // Called by the spawner once the boss has arrived: the fight begins.
    void BossInitiliaze();
    // Also refills the health.
    void CalculateHealth(float multiplier);
    float GetBossMaxHealth() const { return baseHealth; }
    int SequencesPlayed() const { return sequencesPlayed; }  // whole passes through the ordered sequence

    bool Hit(float damage, Ref<SceneObject> sender) override;
    void HitByPercent(float /*percent*/) override {}
    void Heal(float percentAmount) override;
    float CurrentHealth() const override { return currentHealth; }
    float BaseHealth() const override { return baseHealth; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void LateUpdate() override;

    Routine BlinkRoutine();
    void ShowHealth();
    void PunchScale();

    bool IsInSequence(const Ref<IBossBehaviour>& behaviour) const;
    Routine SequenceRoutine();
    Routine PlayStep(int index);
    bool IsPlayable(const BossBehaviourSlot& slot) const;

    void Die(Ref<SceneObject> sender);
    void StopBehaviours();

    float baseHealth = 0;
    float currentHealth = 0;
    bool isDead = false;
    bool healthBehind = false;  // hit since the bar was last brought up to date
    int sequencesPlayed = 0;
    Ref<Slider> healthSlider;
    Tween scaleTween;
    Ref<SpriteRenderer> eyelids;  // made with the boss, so that whatever fades its sprites fades these too
    Tween blinkTween;
    std::vector<Ref<IBossOnHitListener>> hitListeners;
    Ref<IShieldable> shieldListener;
};
