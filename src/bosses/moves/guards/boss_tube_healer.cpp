/*
 * Runs a loop of filling and healing: a tween takes the tube's clip from 1 to 0, and its
 * completion heals the boss and starts the next fill. With the default healRate the fills last 5,
 * 6, 7 seconds and so on, until Kill stops the tween.
 */
#include "bosses/moves/guards/boss_tube_healer.h"

#include "breakables/targets.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

void BossTubeHealer::Initiliaze() {
    bossParentHealable = Get<IHealable>();
    Fill();
}

void BossTubeHealer::Fill() {
    tubeTween = Tweens::Value(this, 1, 0, healRate,
                              [this](float clip) {
                                  if (tubeSprite) tubeSprite->material.clipUp = clip;
                              })
                    .SetEase(Ease::Linear)
                    .OnComplete(this, [this] { HealBoss(); });
}

void BossTubeHealer::HealBoss() {
    if (bossParentHealable) bossParentHealable->Heal(healPercentage);
    healRate += 1;
    if (healParticle) healParticle->Play();
    if (tubeSprite) tubeSprite->material.clipUp = 1;
    Fill();
}
