#pragma once

#include "bosses/boss_behaviour.h"

class IHealable;
class ParticleSystem;
class SpriteRenderer;

// A tube on the boss fills up; when it is full the boss heals, and each fill takes a second longer than the last.
class BossTubeHealer : public Component, public IBossBehaviour {
public:
    float healPercentage = 0.1f;
    float healRate = 5;  // seconds of the next fill
    Ref<SpriteRenderer> tubeSprite;
    Ref<ParticleSystem> healParticle;

    void Initiliaze() override;
    void Kill() override { tubeTween.Kill(); }

private:
    void Fill();
    void HealBoss();

    Ref<IHealable> bossParentHealable;
    Tween tubeTween;
};
