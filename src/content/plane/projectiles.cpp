/*
 * Turns short descriptions of shots, sparks and flashes into pool recipes and registers the
 * plane's own set with the scene's ObjectPooler. A recipe is named after its pool's tag, and that
 * tag is also written into the component that ends the object's life: ParticleDestroy on an
 * effect, BulletDestroyEffect on a bullet. The two must agree, which is why the builders take the
 * tag once and spread it from there. BuildBulletPools is where the pools are filled; the functions
 * above it make a single template or fit out a single object.
 */
#include "content/plane/projectiles.h"

#include "content/widgets/palette.h"
#include "content/widgets/world_art.h"
#include "core/pool/object_pooler.h"
#include "core/pool/pool_timers.h"
#include "engine/physics/collider.h"
#include "plane/bullets/bullet_effects.h"
#include "plane/bullets/homing_bullets.h"

namespace {

constexpr Color kIce = Color::Hex(0xB8F4FF);

// Passed to Projectile as its `finish`, so it runs once FitProjectile has given the bolt its
// picture and trigger. The assignment replaces whatever list `particles` held.
void AddCrackle(ChainBullet& bolt) {
    ParticleSettings crackle{.sprite = "effects/star",
                             .rate = 40,
                             .loop = true,
                             .lifetime = {0.15f, 0.3f},
                             .speed = {0.2f, 0.9f},
                             .size = {0.14f, 0.26f},
                             .colorOverLife = {{0, kWhite}, {0.25f, Palette::Violet}, {1, kTransparent}}};
    bolt.particles = {AddParticles(bolt.Object(), "Crackle", crackle, {.layer = SortingLayers::Projectiles})};
}

Template FrostExplosion() {
    return PooledEffect("FrostExp", 0.7f, [](SceneObject& object) {
        ParticleSettings shards = SparkBurst(14, 1.6f);
        shards.sprite = "effects/shard";
        AddParticles(object, "Shards", shards, {.color = kIce});
        // RingBurst keeps its own settings except for the sprite, which is swapped on the system
        // just added.
        AddParticles(object, "Ring", RingBurst(2), {.color = Palette::Cyan}).settings.sprite = "effects/soft_ring";
        AddParticles(object, "Flash", FlashBurst(1), {.color = Palette::Cyan});
    });
}

}  // namespace

void AddPool(MainScene& scene, const Template& recipe, int size) {
    scene.The<ObjectPooler>().AddPool(recipe.name, recipe, size);
}

Template PooledEffect(std::string poolTag, float lifetime, std::function<void(SceneObject&)> build) {
    // The recipe runs after this call has returned, so it keeps its own copies of the tag, the
    // lifetime and the builder.
    return {poolTag, [=](SceneObject& object) {
                build(object);
                auto& timer = object.Add<ParticleDestroy>();
                timer.dieTime = lifetime;
                timer.particleName = poolTag;
            }};
}

Template HitSpark(std::string poolTag, Color color, float reach) {
    return PooledEffect(std::move(poolTag), 0.35f, [=](SceneObject& object) {
        // The number of sparks grows with the reach: 0.25 gives 2 + 3 = 5, and 0.4 gives 6.8,
        // rounded to 7.
        AddParticles(object, "Sparks", SparkBurst(RoundToInt(2 + reach * 12), reach), {.color = color});
        AddParticles(object, "Flash", FlashBurst(reach), {.color = color});
    });
}

Template BulletHitSpark() {
    return HitSpark("BulletHit", Palette::Cyan);
}

Template MuzzleFlash(std::string poolTag, Color color, float size) {
    return PooledEffect(std::move(poolTag), 0.06f, [=](SceneObject& object) {
        constexpr float kArtHeight = 0.4f;
        // The flare is lifted by half its size so that it starts at the object's origin and
        // extends upwards. A size of 0.4 gives a scale of 1 and a centre at 0.2.
        AddArt(object, "Flare", "bullets/muzzle",
               {.color = color, .at = {0, size / 2}, .scale = size / kArtHeight, .additive = true});
    });
}

CircleCollider& AddTrigger(SceneObject& object, float radius) {
    object.SetLayer(Layers::Bullet);
    auto& trigger = object.Add<CircleCollider>();
    trigger.isTrigger = true;
    trigger.SetRadius(radius);
    return trigger;
}

void FitProjectile(Bullet& bullet, const ProjectileStyle& style) {
    SceneObject& object = bullet.Object();
    // Both speeds start equal, so the base speed still holds the style's value if the current one
    // is changed later.
    bullet.bulletSpeed = bullet.baseBulletSpeed = style.speed;
    bullet.bulletHitParticle = style.hitSpark;
    object.Add<BulletDestroyEffect>().effectTag = style.poolTag;
    AddTrigger(object, style.radius);

    // Without a sprite the bullet still has its speed, trigger and return effect, but no renderer;
    // `finish` has to add a picture if one is wanted.
    if (!style.sprite) return;
    auto& picture = object.Add<SpriteRenderer>();
    picture.sprite = style.sprite;
    picture.color = style.color;
    picture.sortingLayer = SortingLayers::Projectiles;
}

void BuildBulletPools(MainScene& scene) {
    AddPool(scene, Projectile<Bullet>({.poolTag = "Bullet", .sprite = "bullets/bullet", .speed = 9}), 8);
    // The plain, mini and homing bullets leave `hitSpark` at its default, so they all name this
    // one pool.
    AddPool(scene, BulletHitSpark(), 4);
    AddPool(scene, MuzzleFlash("BulletMuzzle", Palette::Cyan), 2);

    AddPool(scene,
            Projectile<Bullet>({.poolTag = "MiniBullet", .sprite = "bullets/mini", .speed = 8, .radius = 0.07f}));
    AddPool(scene, Projectile<FollowBullet>({.poolTag = "FollowMiniBullet", .sprite = "bullets/follow", .speed = 6}));

    // The same template goes into the bolt's style and into the pooler, so the spark that the bolt
    // names is the one that is registered.
    Template zap = HitSpark("ChainBulletHit", Palette::Violet, 0.4f);
    ProjectileStyle bolt{
        .poolTag = "ChainBullet", .sprite = "bullets/chain", .speed = 6, .radius = 0.16f, .hitSpark = zap};
    AddPool(scene, zap);
    AddPool(scene, Projectile<ChainBullet>(bolt, AddCrackle));
    AddPool(scene, FrostExplosion());
}
