#include "plane/bullets/bullet.h"

#include <algorithm>

#include "bosses/boss.h"
#include "breakables/spawning/brekable_spawner.h"
#include "breakables/targets.h"
#include "core/layers.h"
#include "core/pool/object_pooler.h"
#include "engine/physics/physics.h"
#include "engine/scene/per_launch.h"
#include "liveops/tasks/task_manager.h"
#include "plane/bullets/bullet_effects.h"

namespace {

constexpr float kRange = 10;  // from the middle of the screen
constexpr float kHarmlessHeight = 6.65f;
constexpr float kTargetSearchRadius = 10;
constexpr int kQueryLimit = 64;

// All bullets share it, so that an area hit allocates nothing.
struct QueryBuffer {
    std::vector<Ref<Collider>> area;
};

// Visits the effects on an object that are switched on, without making a list of them.
template <class Visit>
void ForEachEffect(SceneObject& object, Visit visit) {
    ComponentQuery& query = ComponentQuery::For<BulletEffect>();
    for (int index = 0; index < Count(object.Components()); ++index) {
        auto* effect = static_cast<BulletEffect*>(query.Match(*object.Components()[index]));
        if (effect && effect->IsEnabled()) visit(*effect);
    }
}

// The component as an effect that lasts one flight, if it is one and has not been spent.
BulletEffect* LeftOverEffect(Component& component) {
    auto* effect = static_cast<BulletEffect*>(ComponentQuery::For<BulletEffect>().Match(component));
    return effect && effect->DestroyWhenOriginDestroy() && !effect->IsBeingRemoved() ? effect : nullptr;
}

}  // namespace

Bullet& Bullet::Launch(std::string_view poolTag, Vec3 position, Quat rotation, float damage, Ref<SceneObject> plane,
                       std::span<const ComponentType> effects) {
    Bullet& bullet = *ObjectPooler::Instance()->SpawnFromPool(poolTag, position, rotation)->Get<Bullet>();
    bullet.Initiliaze(damage, plane);
    bullet.TakeEffects(effects);
    return bullet;
}

void Bullet::Initiliaze(float newDamage, Ref<SceneObject> plane) {
    damage = newDamage;
    planeTransform = plane;
    hitcolliders.clear();
}

void Bullet::OnDisabled() {
    overrideOutOfScene = false;
}

// An effect holds nothing of its own, so one is as good as another of its class. The plane fires dozens of bullets a
// frame with the same effects: a bullet back from its pool takes up again those that it did not spend, in the order
// asked for, and only the rest are added or removed. What it spent or does not take up goes at the end of the frame,
// and is switched off at once, so that none of it acts in the new flight until then.
void Bullet::TakeEffects(std::span<const ComponentType> effects) {
    SceneObject& object = Object();
    // The left-overs not yet taken up stand before `untaken`; each effect taken up or added goes after all the others.
    // The search starts at the back, where the last flight's effects are.
    int untaken = Count(object.Components());
    for (const ComponentType& type : effects) {
        const std::vector<Component*>& components = object.Components();
        const auto unused = std::find_if(
            std::make_reverse_iterator(components.begin() + untaken), components.rend(),
            [&](Component* component) { return type.IsClassOf(*component) && LeftOverEffect(*component); });
        if (unused == components.rend()) {
            object.Add(type);
        } else {
            object.MoveToEnd(**unused);
            --untaken;
        }
    }
    for (int index = 0; index < untaken; ++index) {
        auto* effect =
            static_cast<BulletEffect*>(ComponentQuery::For<BulletEffect>().Match(*object.Components()[index]));
        if (!effect || !effect->DestroyWhenOriginDestroy()) continue;
        effect->SetEnabled(false);
        if (!effect->IsBeingRemoved()) effect->Remove();
    }
}

void Bullet::MoveBullet() {
    Object().Move(Object().Up() * (bulletSpeed * Time::Delta()));
    if (IsOutOfRange() && !overrideOutOfScene) ReturnToPool();
}

bool Bullet::IsOutOfRange() const {
    return SquaredLength(Position()) > kRange * kRange;
}

void Bullet::ReturnToPool() {
    Get<BulletDestroyEffect>()->ReturnToPool();
}

void Bullet::Hit(Collider& other) {
    if (other.GetLayer() == Layers::Breakable) {
        if (RecordHit(other)) HitDamage(other);
    } else if (other.GetLayer() == Layers::BulletDestroyer) {
        SpawnHitParticle();
        ReturnToPool();
    }
}

bool IsAmong(const std::vector<Ref<Collider>>& colliders, const Collider& collider) {
    return std::ranges::any_of(colliders, [&](const Ref<Collider>& hit) { return hit.Get() == &collider; });
}

bool Bullet::HasHit(Collider& collider) const {
    return IsAmong(hitcolliders, collider);
}

bool Bullet::RecordHit(Collider& other) {
    if (HasHit(other)) return false;
    hitcolliders.push_back(other);
    SpawnHitParticle();
    return true;
}

void Bullet::IgnoreLastHitOf(const Bullet& parent) {
    if (!parent.hitcolliders.empty()) hitcolliders.push_back(parent.hitcolliders.back());
}

void Bullet::SpawnHitParticle() const {
    if (bulletHitParticle) ObjectPooler::Instance()->PlayBurst(bulletHitParticle, Position());
}

void Bullet::ApplyDamageCutOff() {
    if (Position().y >= kHarmlessHeight) damage = 0;
}

void Bullet::HitDamage(Collider& other) {
    ApplyDamageCutOff();
    auto target = other.Get<IHitable>();
    if (!target) return;

    bool isDead = target->Hit(damage, Object());
    DoEffects(other.Object(), isDead);
    if (isDead && isBulletRocket) ++TaskManager::Instance()->destroyedWithRocket;
}

void Bullet::AoeHit(Collider& struck, float radius) {
    ApplyDamageCutOff();
    auto& nearby = PerLaunch<QueryBuffer>().area;
    Physics::OverlapCircle(Position().Flat(), radius, Layers::Breakable, nearby, kQueryLimit);
    SpawnHitParticle();

    for (const Ref<Collider>& collider : nearby) {
        if (!collider || collider.Get() == &struck) continue;
        if (auto target = collider->Get<IHitable>()) target->Hit(damage, nullptr);
    }
    HitDamage(struck);
}

void Bullet::DoEffects(SceneObject& hitObject, bool isDead) {
    BulletEffect* decider = nullptr;
    ForEachEffect(Object(), [&](BulletEffect& effect) {
        if (effect.SortingOrder() == BulletEffect::kAlwaysRuns) {
            effect.Execute(hitObject, isDead, planeTransform);
        } else if (!decider || effect.SortingOrder() < decider->SortingOrder()) {
            decider = &effect;
        }
    });
    if (decider) decider->Execute(hitObject, isDead, planeTransform);
}

Ref<SceneObject> Bullet::FindClosestTarget() const {
    // The whole field lies within reach, often with more balls than a list would keep, so the search looks outwards
    // and stops at the nearest.
    const Ref<Collider> nearest = Physics::NearestInCircle(
        Position().Flat(), kTargetSearchRadius, Layers::Breakable, Position(),
        [this](Collider& collider) { return &collider.Object() != &Object() && collider.Object().Has<IHitable>(); });
    if (nearest) return &nearest->Object();

    Ref<Boss> boss = BrekableSpawner::Instance()->currentBoss;
    return boss ? &boss->Object() : nullptr;
}

void Bullet::RotateTowardsTarget(float turnSpeed, Ref<SceneObject> target) {
    if (!target) return;
    Quat wanted = RotationZ(AngleOf(target->Position() - Position()) - 90);
    Object().SetRotation(RotateTowards(Object().Rotation(), wanted, turnSpeed * Time::Delta()));
}
