/*
 * Throws pooled boomerangs that fly to a point ahead of the plane, turn, and head back towards it.
 * Skills carried by the plane change the number, size and damage of the throws, and are looked up
 * at each throw. A boomerang that meets the plane on its way back reports to the thrower, which
 * may throw again.
 */
#include "skills/boomerang/boomerang_thrower.h"

#include "breakables/targets.h"
#include "core/layers.h"
#include "core/pool/object_pooler.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "plane/bullets/bullet.h"
#include "skills/plane_skill_levels.h"
#include "skills/skill_manager.h"

namespace {
constexpr float kGrowth = 0.25f;  // of the damage factor, for each marked throw
constexpr float kSecondThrowDelay = 0.3f;
constexpr float kBigScale = 1.25f;
constexpr int kRethrowChance = 30;  // in percent
constexpr float kSpread = 2;
constexpr float kTurnDistance = 0.1f;
constexpr float kCatchDistance = 0.3f;
constexpr float kRange = 10;
}  // namespace

void BoomerangThrower::Fire() {
    if (Carries<ExpertThrower>()) {
        // The growth is kept for later throws. From a factor of 1, with Damagerangs carried as
        // well, the first throw has 1.5 and the second 1.75.
        damageMultiplier += kGrowth;
        Start(SecondThrow());
    }
    Throw();
}

Routine BoomerangThrower::SecondThrow() {
    co_await Seconds(kSecondThrowDelay);
    Throw();
}

void BoomerangThrower::Throw() {
    auto object = ObjectPooler::Instance()->SpawnFromPool(Boomerang::kPoolTag, Position());
    Boomerang& boomerang = *object->Get<Boomerang>();
    // Raised before the damage is worked out, so this throw already gains from it.
    if (Carries<Damagerangs>()) damageMultiplier += kGrowth;
    boomerang.InitScale(Carries<Biggerangs>() ? kBigScale : 1);
    boomerang.Initiliaze(Damage(damageMultiplier), Object());
    const int level = SkillManager::Instance()->GetSkillLevel("Boomerang");
    const PlaneSkillLevels& looks = *PlaneSkillLevels::Instance();
    boomerang.SetColor(LookAtLevel(looks.boomerangOutsideColorsByLevel, level),
                       LookAtLevel(looks.boomerangInsideColorsByLevel, level));
}

void BoomerangThrower::CatchBoomerang() {
    // The numbers 0 to 29 pass. The new boomerang comes from Throw and not Fire, so it brings no
    // second throw, but it can be caught and thrown again in its turn.
    if (Carries<Pusherang>() && Random().Int(0, 100) < kRethrowChance) Throw();
}

void Boomerang::Initiliaze(float newDamage, Ref<SceneObject> plane) {
    planeController = plane;
    if (!boomerangThrower) boomerangThrower = plane->Get<BoomerangThrower>();
    damage = newDamage;
    // Cleared here and not at the turn, so a target struck on the way out is not struck again on
    // the way back.
    hitcolliders.clear();
    backward = false;
    // The turning point is fixed in the world at the throw: up to 2 units to either side and
    // targetHeight ahead, as the plane faces. Later moves of the plane do not shift it.
    forwardDirection = Position() + plane->Rotation() * Vec3{Random().Range(-kSpread, kSpread), targetHeight};
    Object().SetRotation(plane->Rotation());
}

void Boomerang::Update() {
    if (!backward) {
        const Vec3 toTurn = forwardDirection - Position();
        // A boomerang right on its turning point has no direction to normalize, so it stands still
        // for this step.
        moveDir = Length(toTurn) < 0.00001f ? Vec3{} : Normalized(toTurn);
        Object().Move(moveDir * (Time::Delta() * boomerangForwardSpeed));
        if (Length(Vec3((forwardDirection - Position()).Flat())) > kTurnDistance || !planeController) return;
        // The way back aims at where the plane is now and is not corrected later. If the plane
        // moves off, the boomerang flies past it.
        planeControllerStartPos = planeController->Position();
        moveDir = Normalized(planeControllerStartPos - Position());
        backward = true;
        return;
    }
    Object().Move(moveDir * (Time::Delta() * boomerangBackwardSpeed));
    // Measured from the world's origin, not from the plane. This ends the flight of a boomerang
    // that was not caught.
    if (Length(Vec3(Position().Flat())) > kRange) {
        Remove();
    } else if (planeController && boomerangThrower &&
               Distance(Position(), planeController->Position()) <= kCatchDistance) {
        // Goes back to the pool before the catch, because a rethrow may be handed this very
        // object. The thrower is therefore held in a local, and no member is used afterwards.
        Ref<BoomerangThrower> thrower = boomerangThrower;
        Remove();
        thrower->CatchBoomerang();
    }
}

void Boomerang::OnTriggerEnter(Collider& other) {
    if (other.GetLayer() != Layers::Breakable) return;
    if (IsAmong(hitcolliders, other)) return;
    hitcolliders.push_back(other);
    if (bulletHitParticle) ObjectPooler::Instance()->PlayBurst(bulletHitParticle, Position());
    if (auto target = other.Get<IHitable>()) target->Hit(damage, Object());
}

void Boomerang::SetColor(Color outsideColor, Color insideColor) {
    if (outlineRenderer) outlineRenderer->color = outsideColor;
    if (insideRenderer) insideRenderer->color = insideColor;
}

void Boomerang::Remove() {
    backward = false;
    ObjectPooler::Instance()->ReturnToPool(kPoolTag, Object());
}
