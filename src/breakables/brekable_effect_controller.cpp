/*
 * Turns an outline into flying line pieces and hands them back to the pool once they have shrunk.
 * Break takes one pooled line per edge, lays it along that edge, pushes it away from a force point
 * and starts a delayed shrink tween. The end of that tween is what returns the piece, so
 * EndFlights completes the tweens instead of touching the pool.
 */
#include "breakables/brekable_effect_controller.h"

#include "core/pool/object_pooler.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"

namespace {

constexpr float kShardThickness = 0.03f;
constexpr float kMinImpulse = 2;
constexpr float kMaxImpulse = 3.5f;

Color ShardColorOf(const SceneObject& object) {
    if (Ref<ShardTint> tint = object.Get<ShardTint>()) return tint->color;
    Ref<SpriteRenderer> sprite = object.GetInChildren<SpriteRenderer>();
    return sprite ? sprite->color : kWhite;
}

// The delay and the shrink add up: 0.1 and 0.3 seconds give a piece 0.4 seconds before it goes
// back to the pool.
void ShrinkAway(SceneObject& shard, float delay, float duration) {
    Tweens::Scale(shard, 0, duration).SetDelay(delay).SetEase(Ease::InSine).OnComplete(&shard, [piece = Ref(shard)] {
        ObjectPooler::Instance()->ReturnToPool(BrekableEffectController::kPoolTag, *piece);
    });
}

}  // namespace

void BrekableEffectController::Break(const std::vector<Vec2>& points, Ref<SceneObject> forcePointTransform,
                                     SceneObject& sender, float scaleDuration, float scaleDownTime) {
    const Vec3 forcePoint = forcePointTransform ? forcePointTransform->Position() : Position();
    const Color color = ShardColorOf(sender);
    for (int i = 0; i < Count(points); ++i) {
        const Vec2 from = points[i];
        // The modulo closes the outline: with 4 points the last edge runs from point 3 back to
        // point 0.
        const Vec2 to = points[(i + 1) % Count(points)];
        const Vec3 edge = sender.ToWorld(to) - sender.ToWorld(from);
        const Vec3 middle = sender.ToWorld((from + to) * 0.5f).Flat();
        Ref<SceneObject> shard = ObjectPooler::Instance()->SpawnFromPool(kPoolTag, middle, RotationZ(AngleOf(edge)));
        if (!shard) continue;

        // ShrinkAway leaves a piece at scale zero, so a reused one needs its length and thickness
        // written again.
        shard->SetLocalScale({Distance(from, to), kShardThickness, 1});
        shard->Get<SpriteRenderer>()->color = color;
        const Vec3 impulse = Normalized(middle - forcePoint) * VisualRandom().Range(kMinImpulse, kMaxImpulse);
        shard->Get<Body>()->AddImpulse(impulse.Flat());
        ShrinkAway(*shard, scaleDuration, scaleDownTime);
    }
}

void BrekableEffectController::EndFlights() {
    for (const Ref<FlyingShard>& shard : Scenes::FindAll<FlyingShard>()) Tweens::Complete(shard->Object());
}

void BrekableEffectController::Break(const PolygonCollider& polygonCollider2D, Ref<SceneObject> forcePointTransform,
                                     float scaleDuration, float scaleDownTime) {
    Break(polygonCollider2D.Points(), forcePointTransform, polygonCollider2D.Object(), scaleDuration, scaleDownTime);
}
