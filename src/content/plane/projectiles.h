#pragma once

#include "content/scenes/main_scene.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"

class Bullet;
class CircleCollider;

// The makings of pooled projectiles and their effects. Each template is named after its pool's tag.
//
//     Template spark = HitSpark("RocketHit", Palette::Orange, 0.5f);
//     AddPool(scene, spark);
//     AddPool(scene, Projectile<RocketBullet>({.poolTag = "Rocket", .sprite = "skills/rocket", .hitSpark = spark}));

void AddPool(MainScene& scene, const Template& recipe, int size = 0);

// Anything that is only seen, and goes back to its pool after `lifetime` seconds.
Template PooledEffect(std::string poolTag, float lifetime, std::function<void(SceneObject&)> build);
Template HitSpark(std::string poolTag, Color color, float reach = 0.25f);
Template MuzzleFlash(std::string poolTag, Color color, float size = 0.4f);
Template BulletHitSpark();  // the small cyan one, which is pooled already

struct ProjectileStyle {
    std::string poolTag;
    Sprite sprite;  // points up; drawn by a renderer on the projectile's own object
    Color color;
    float speed = 10;
    float radius = 0.1f;
    Template hitSpark = BulletHitSpark();
};

// A trigger on the planes' projectile layer, for what flies but is no Bullet.
CircleCollider& AddTrigger(SceneObject& object, float radius);

// Gives a bullet its picture, its trigger, its speed and the effect that returns it to its pool.
void FitProjectile(Bullet& bullet, const ProjectileStyle& style);

// `finish` adds whatever else this kind has.
template <class T>
Template Projectile(ProjectileStyle style, std::function<void(T&)> finish = {}) {
    return {style.poolTag, [=](SceneObject& object) {
                T& bullet = object.Add<T>();
                FitProjectile(bullet, style);
                if (finish) finish(bullet);
            }};
}

// The pools of the plane's own bullets and of their effects.
void BuildBulletPools(MainScene& scene);
