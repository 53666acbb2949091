/*
 * Registers the bouncing ball family: its five cards, the pool of balls, the pool of hit sparks
 * and the ball's colours by level. BuildOrb sets up a pooled ball by adding the component, its
 * trigger and its art.
 */
#include "content/plane/projectiles.h"
#include "content/skills/families/families.h"
#include "content/widgets/world_art.h"
#include "core/layers.h"
#include "skills/ball/bouncing_ball.h"
#include "skills/plane_skill_levels.h"

namespace {

constexpr float kOrbArtRadius = 0.44f;  // skills/ball/orb at scale 1

void BuildOrb(SceneObject& object) {
    auto& ball = object.Add<BallBullet>();
    AddTrigger(object, kOrbArtRadius);
    // The ball's own radius is 0.22, half of the 0.44 that its trigger covers.
    ball.radius = kOrbArtRadius * 0.5f;
    ball.collisionLayer = Layers::Border;
    ball.bulletHitParticle = HitSpark("BallBulletHit", Palette::Cyan, 0.4f);
    ball.spriteRenderer = AddArt(object, "Orb", "skills/ball/orb", {.layer = SortingLayers::Projectiles});
}

void AddLooks(MainScene& scene) {
    auto& looks = scene.The<PlaneSkillLevels>();
    // One colour for each of five levels, in step with the five cards.
    looks.bouncingBallColorsByLevel = {Palette::Cyan, Palette::Green, Palette::Blue, Palette::Gold, Palette::Violet};
}

}  // namespace

// A ball of light that ricochets off the side edges through every ball on its way.
void AddBallFamily(MainScene& scene) {
    // Listed so that needs come first: BallStorm follows both ChainBall and RapidBallLauncher, or
    // AddFamily would throw.
    const std::vector<CardDesign> cards{
        {.name = "BouncingBall", .icon = "ball", .skillPoint = 6, .planeEffects = Adds<BouncingBall>()},
        {.name = "BallAmplifier",
         .icon = "amplifier",
         .needs = {"BouncingBall"},
         .skillPoint = 6,
         .planeEffects = Adds<BallAmplifier>()},
        {.name = "ChainBall",
         .icon = "chain",
         .needs = {"BouncingBall"},
         .skillPoint = 7,
         .planeEffects = Adds<ChainBall>()},
        // Each sets the damage higher than the one it needs.
        {.name = "RapidBallLauncher",
         .icon = "rapid",
         .needs = {"BallAmplifier"},
         .skillPoint = 8,
         .planeEffects = Adds<RapidBallLauncher>()},
        {.name = "BallStorm",
         .icon = "storm",
         .needs = {"ChainBall", "RapidBallLauncher"},
         .skillPoint = 10,
         .planeEffects = Adds<BallStorm>()},
    };
    AddFamily(scene, "BallBullet", "skills/ball", cards);
    AddPool(scene, {"BallBullet", BuildOrb});
    // Repeats the arguments used in BuildOrb; change both together, so that the ball's spark and
    // the pooled one agree.
    AddPool(scene, HitSpark("BallBulletHit", Palette::Cyan, 0.4f));
    AddLooks(scene);
}
