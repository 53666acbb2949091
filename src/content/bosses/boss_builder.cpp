/*
 * Assembles a boss on the scene object it is given. The constructor adds the Boss and its hit
 * effect, Look dresses it with pictures, an outline and an explosion in the same colours, and the
 * remaining calls add parts, points, a path and moves. Moves are appended to one sequence, so the
 * order of the calls is the order of the steps.
 */
#include "content/bosses/boss_builder.h"

#include "bosses/boss_eye_material_animation.h"
#include "breakables/brekable_effect_controller.h"
#include "content/widgets/world_art.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/feedback_player.h"
#include "engine/scene/spline_path.h"

namespace {

// The limbs start at 0, so Part's default order of -1 lies behind the whole hull.
enum Order { kLimbs, kBody, kTrim, kEyes };

// Walks the right half down and its mirror image back up, which closes the outline without
// crossing itself. Points on the axis are not repeated: (0, 1), (1, 0), (0, -1) gains just (-1,
// 0).
std::vector<Vec2> Mirrored(const std::vector<Vec2>& rightHalf) {
    std::vector<Vec2> outline = rightHalf;
    for (auto point = rightHalf.rbegin(); point != rightHalf.rend(); ++point) {
        if (point->x != 0) outline.emplace_back(-point->x, point->y);
    }
    return outline;
}

// Shakes the screen, and removes its object when the sparks are gone.
class BossBlast : public Component {
    void OnStarted() override {
        Camera::Main()->Shake(0.16f, 0.55f);
        // The longest spark lives 1 second, so 1.5 seconds let it fade before its object goes.
        After(1.5f, [this] { Object().Destroy(); });
    }
};

Template Explosion(BossColors colors) {
    // The colours are captured by value, since the explosion is built long after Look has
    // returned.
    return {"BossExplosion", [colors](SceneObject& object) {
                object.Add<BossBlast>();
                ParticleSettings sparks = SparkBurst(46, 1.6f);
                sparks.lifetime = {0.5f, 1};
                sparks.radius = 0.4f;
                sparks.palette = {colors.body, colors.limbs, colors.trim, kWhite};
                AddParticles(object, "Sparks", sparks);
                AddParticles(object, "Flash", FlashBurst(3));
                AddParticles(object, "Ring", RingBurst(1.2f), {.color = colors.limbs});
                ParticleSettings wave = RingBurst(3.4f);
                wave.sprite = "effects/soft_ring";
                AddParticles(object, "Wave", wave, {.color = colors.body});
            }};
}

}  // namespace

BossBuilder::BossBuilder(SceneObject& root) : boss(root.Add<Boss>()) {
    root.SetLayer(Layers::Breakable);
    root.Add<Body>().type = BodyType::Kinematic;
    // Has to exist before the first Part, which adds its picture to this effect's flash.
    boss.hitEffect = root.Add<FeedbackPlayer>();
    boss.hitEffect->flash.strength = 0.22f;
    boss.restDrop = kRoomToSwell;
}

void BossBuilder::Look(const BossHull& hull, const BossColors& colors) {
    const std::string folder = "bosses/" + hull.art + "/";
    Part("Limbs", folder + "limbs", colors.limbs, {}, kLimbs);
    Part("Body", folder + "body", colors.body, {}, kBody);
    Part("Trim", folder + "trim", colors.trim, {}, kTrim);

    // The eyes are added without Part, so they stay out of the flash and keep their own colour and
    // glow during a hit.
    const ArtStyle eyes{.color = colors.eyes, .layer = SortingLayers::Boss, .order = kEyes, .at = {0, hull.eyeHeight}};
    boss.bossEyes = AddArt(Object(), "Eyes", folder + "eyes", eyes);
    boss.bossEyes->material.glowColor = colors.eyes.Scaled(0.3f);
    boss.bossEyes->Object().Add<BossEyeMaterialAnimation>();

    auto& outline = Object().Add<PolygonCollider>();
    outline.SetPoints(Mirrored(hull.rightOutline));
    outline.isTrigger = true;
    // What breaks off the boss takes the body's colour, not that of the limbs or trim.
    Object().Add<ShardTint>().color = colors.body;
    boss.deathEffect = Explosion(colors);
}

SpriteRenderer& BossBuilder::Part(std::string name, const std::string& sprite, Color color, Vec2 at, int order) {
    SpriteRenderer& part = AddArt(Object(), std::move(name), sprite,
                                  {.color = color, .layer = SortingLayers::Boss, .order = order, .at = at});
    // Joins the renderers that flash together, so a weapon added after Look lights up with the
    // hull.
    boss.hitEffect->flash.renderers.push_back(&part);
    return part;
}

SceneObject& BossBuilder::Point(std::string name, Vec2 at) {
    SceneObject& point = Object().AddChild(std::move(name));
    point.SetLocalPosition(at);
    return point;
}

void BossBuilder::Path(std::vector<Vec3> points, bool closed) {
    Point("Path", {}).Add<SplinePath>().spline = Spline(points, closed);
    // Starts disabled, so the boss stays off the path until a move switches the positioner on.
    Object().Add<SplinePositioner>().SetEnabled(false);
}

void BossBuilder::StepAgain(Component& move, StepPauses pauses) {
    // Appends the component it is given instead of adding another, so one move with one set of
    // settings can come up several times, with different pauses.
    boss.orderedSequence.push_back({move, pauses.waitBefore, pauses.waitAfter});
}
