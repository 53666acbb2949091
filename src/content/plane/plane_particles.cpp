/*
 * Creates the particle effects and engine flames that planes wear. Apart from the exhaust, which
 * starts by itself, the particle systems are made waiting, and the plane's controller keeps
 * references to its own so that they can be played when needed. A celebration is a shower of stars
 * with a shockwave hung beneath it, and a shockwave is in turn a ring with a flash and perhaps
 * sparks beneath it.
 */
#include "content/plane/plane_particles.h"

#include "content/widgets/palette.h"
#include "content/widgets/world_art.h"
#include "engine/scene/idle_motion.h"
#include "plane/control/plane_controller.h"

namespace {

// Overrides the start setting here, so none of the recipes passed in has to remember it.
ParticleSystem& AddWaiting(SceneObject& parent, std::string name, ParticleSettings settings, Color color) {
    settings.playOnEnable = false;
    return AddParticles(parent, std::move(name), std::move(settings), {.color = color});
}

// Light that is drawn in from all round.
ParticleSettings Gathering() {
    // Negative speed sends the sparks inwards. They start up to 1.1 away and cover about 0.77 to
    // 0.91 in their 0.35 seconds, so they fade out near the centre without shooting past it. In
    // local space they stay with a moving plane.
    return {.sprite = "effects/spark",
            .rate = 45,
            .loop = true,
            .lifetime = {0.35f, 0.35f},
            .speed = {-2.6f, -2.2f},
            .size = {0.12f, 0.2f},
            .radius = 1.1f,
            .stretch = 1.8f,
            .colorOverLife = {{0, kTransparent}, {0.4f, kWhite}, {1, kTransparent}},
            .worldSpace = false};
}

// The rate is fixed, so the length decides the number: 1.2 seconds give about 29 stars, 10 seconds
// 240.
ParticleSettings RisingStars(float seconds) {
    return {.sprite = "effects/star",
            .rate = 24,
            .duration = seconds,
            .lifetime = {0.4f, 0.7f},
            .speed = {0.8f, 1.8f},
            .size = {0.12f, 0.28f},
            .spread = 10,
            .area = {1, 0.7f}};
}

// Stars for some seconds, begun with a shockwave.
ParticleSystem& AddCelebration(SceneObject& plane, std::string name, Color color, float seconds, float reach) {
    // Only the stars are returned. The shockwave is their child, so one reference stands for the
    // whole effect.
    ParticleSystem& stars = AddWaiting(plane, std::move(name), RisingStars(seconds), color);
    AddShockwave(stars.Object(), color, 12, reach);
    return stars;
}

}  // namespace

void AddEngineFlame(SceneObject& skin, Vec2 nozzle, Color color) {
    auto& flame = AddArt(skin, "Flame", "planes/flame",
                         {.color = color, .layer = SortingLayers::Plane, .order = -2, .at = nozzle + Vec2(0, 0.02f)});
    // The pivot is at the top middle, so the flame hangs from the nozzle and its flicker stretches
    // the tail, not the root.
    flame.pivot = {0.5f, 1};
    auto& flicker = flame.Object().Add<IdleMotion>();
    flicker.pulse = 0.12f;
    flicker.period = 0.13f;
    // As a child of the flame, the white core flickers with it. It needs the same pivot, or at
    // 0.45 of the size it would not start at the nozzle.
    AddArt(flame.Object(), "Core", "planes/flame",
           {.color = kWhite.WithAlpha(0.8f), .layer = SortingLayers::Plane, .order = -1, .scale = 0.45f})
        .pivot = flame.pivot;

    ParticleSettings exhaust{.sprite = "effects/glow",
                             .rate = 18,
                             .loop = true,
                             .lifetime = {0.2f, 0.35f},
                             .speed = {1.6f, 2.4f},
                             .size = {0.06f, 0.13f},
                             .direction = -90,
                             .spread = 14};
    // The orders stack from the back: exhaust -3, flame -2, core -1.
    AddParticles(skin, "Exhaust", exhaust,
                 {.color = color, .layer = SortingLayers::Plane, .order = -3, .at = nozzle - Vec2(0, 0.2f)});
}

ParticleSystem& AddShockwave(SceneObject& parent, Color color, int sparks, float reach) {
    ParticleSystem& ring = AddWaiting(parent, "Shockwave", RingBurst(reach), color);
    AddWaiting(ring.Object(), "Flash", FlashBurst(reach), color);
    // With 0 sparks the spray is left out altogether, and the ring and flash remain.
    if (sparks > 0) AddWaiting(ring.Object(), "Sparks", SparkBurst(sparks, reach), color);
    return ring;
}

void AddPlaneParticles(PlaneController& plane) {
    SceneObject& object = plane.Object();
    plane.chargeParticle = AddWaiting(object, "Charge", Gathering(), Palette::Cyan);
    plane.levelUpParticle = AddCelebration(object, "LevelUp", Palette::Green, 1.2f, 1.1f);
    plane.reviveParticle = AddCelebration(object, "Revive", Palette::Cyan, 1.5f, 1.8f);
    // Lasts 10 seconds, against 1.5 for the plain revive, and reaches farther.
    plane.superReviveParticle = AddCelebration(object, "SuperRevive", Palette::Gold, 10, 2.6f);
    plane.ultimateParticle = AddCelebration(object, "Ultimate", Palette::Violet, 1.2f, 2.2f);
}
