/*
 * Gives the bot a delayed view of the game, so that it reacts no faster than kReactionTime. Look
 * turns the colliders and warning lines in view into sightings, measures speeds against the tracks
 * of the look before, and queues the result as a glance. Noticed hands out the front glance once
 * it is old enough, and Age says how far CenterAfter must carry its sightings forward to reach the
 * present.
 */
#include "drive/bot/sight.h"

#include <algorithm>

#include "bosses/boss.h"
#include "core/layers.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer_registry.h"
#include "engine/scene/per_launch.h"

namespace {

using Kind = Sighting::Kind;

constexpr Vec2 kViewSize{2 * Camera::kHalfWidth, 2 * Camera::kHalfHeight};
constexpr float kJumpSpeed = 25;      // anything faster has been put somewhere else, not moved
constexpr float kUsualFallSpeed = 2;  // most balls fall no faster
constexpr float kRoundAspect = 1.3f;  // an outline no more oblong than this passes for a disc

// Makes one sighting for each stretch between neighbouring points, with kind, radius and velocity
// copied from `line`. The points (0,0), (2,0), (2,1) give a centre of (1,0) with half length 1,
// and (2,0.5) with 0.5.
void AddLine(std::vector<Sighting>& sightings, Sighting line, const std::vector<Vec2>& points) {
    for (int i = 1; i < Count(points); ++i) {
        const Vec2 along = points[i] - points[i - 1];
        // A stretch of no length has no direction to normalize.
        if (Length(along) < 0.01f) continue;
        line.center = points[i - 1] + along / 2.0f;
        line.axis = Normalized(along).Flat();
        line.extents = {Length(along) / 2, 0};
        sightings.push_back(line);
    }
}

void AddShape(std::vector<Sighting>& sightings, Sighting sighting, Collider& collider) {
    const SceneObject& object = collider.Object();
    const Vec2 extents = collider.WorldBounds().Extents();
    if (const auto* edge = dynamic_cast<EdgeCollider*>(&collider)) {
        std::vector<Vec2> points;
        for (Vec2 point : edge->Points()) points.push_back(object.ToWorld(point + edge->Offset()).Flat());
        return AddLine(sightings, sighting, points);
    }
    if (const auto* box = dynamic_cast<BoxCollider*>(&collider)) {
        sighting.axis = DirectionAt(object.Angle()).Flat();
        // A mirrored object has a negative scale, but half sizes must be positive for DistanceTo.
        sighting.extents = glm::abs(box->Size() * object.WorldScale().Flat()) / 2.0f;
    } else if (std::max(extents.x, extents.y) < kRoundAspect * std::min(extents.x, extents.y)) {
        // Bounds of 0.5 by 0.6 pass, as 0.6 is under 0.65, and become a disc of the larger half
        // size. At 0.5 by 0.7 the shape stays a rectangle.
        sighting.radius = std::max(extents.x, extents.y);
    } else {
        sighting.extents = extents;
    }
    sightings.push_back(sighting);
}

Sighting Describe(Collider& collider) {
    Sighting sighting;
    // The layer is asked first, so a pickup that can also be hit is still a pickup.
    if (collider.GetLayer() == Layers::UltimateObject || collider.GetLayer() == Layers::SkillObject) {
        sighting.kind = Kind::Pickup;
    } else if (Ref<IHitable> target = collider.Get<IHitable>()) {
        sighting.kind = Kind::Target;
        sighting.health = target->CurrentHealth();
        sighting.isBoss = collider.Object().Has<Boss>();
    }
    Ref<Body> body = collider.AttachedBody();
    if (body && body->type == BodyType::Dynamic && !body->freezePosition) {
        sighting.gravity = Physics::kGravity.y * body->gravityScale;
        sighting.bounces = !collider.isTrigger;
    }
    return sighting;
}

void AddWarnings(std::vector<Sighting>& sightings) {
    for (const RendererRegistry::Entry& entry : PerLaunch<RendererRegistry>().Renderers()) {
        const SortingLayer layer = entry.renderer->sortingLayer;
        if (layer != SortingLayers::Danger && layer != SortingLayers::Boss) continue;
        const auto* line = dynamic_cast<LineRenderer*>(entry.renderer);
        if (!line || line->color.a <= 0) continue;

        std::vector<Vec2> points;
        for (Vec3 point : line->points)
            points.push_back((line->worldSpace ? point : line->Object().ToWorld(point)).Flat());
        // Repeating the first point adds the side that closes the loop.
        if (line->loop && !points.empty()) points.push_back(points.front());
        AddLine(sightings, {.kind = Kind::Warning, .radius = line->width / 2}, points);
    }
}

}  // namespace

Vec2 Sighting::CenterAfter(float seconds) const {
    Vec2 place = center + velocity * seconds;
    if (gravity != 0) {
        // Gravity works only until the usual fall speed is reached, and then the speed holds. From
        // rest with gravity -10, that takes 0.2 s, so in 0.5 s the drop is 10 * 0.2 * (0.5 - 0.1)
        // = 0.8. A ball that already falls faster gets 0 here and keeps its speed.
        const float untilSteady = Clamp((kUsualFallSpeed * Sign(gravity) - velocity.y) / gravity, 0, seconds);
        place.y += gravity * untilSteady * (seconds - untilSteady / 2);
    }
    const float reach = Camera::kHalfWidth - radius;
    // Folds the path back at the sides of the view: with a reach of 2, an x of 2.5 becomes 1.5. A
    // ball that starts outside is not folded, as it has yet to come in.
    if (bounces && reach > 0 && std::abs(center.x) <= reach) place.x = PingPong(place.x + reach, 2 * reach) - reach;
    return place;
}

// Turns the offset into the shape's own axes and measures from its edge, with a result below zero
// inside the radius. For a line of half length 1 and radius 0.1, the offset (1.3, 0.4) leaves
// (0.3, 0.4), so 0.5 - 0.1 = 0.4.
float Sighting::DistanceTo(Vec2 offsetFromCenter) const {
    const Vec2 local{glm::dot(offsetFromCenter, axis), axis.x * offsetFromCenter.y - axis.y * offsetFromCenter.x};
    return glm::length(glm::max(glm::abs(local) - extents, 0.0f)) - radius;
}

void Sight::Look() {
    Glance glance{Time::Now(), {}};
    std::vector<Track> newTracks;
    const LayerMask layers{Layers::Breakable, Layers::PlaneDamager, Layers::UltimateObject, Layers::SkillObject};
    for (const Ref<Collider>& collider : Physics::OverlapBox({}, kViewSize, 0, layers)) {
        const Track& track =
            newTracks.emplace_back(Track{collider, collider->Object().Life(), collider->WorldBounds().Center()});
        Sighting sighting = Describe(*collider);
        sighting.center = track.center;
        sighting.velocity = VelocityOf(track, glance.time);
        AddShape(glance.sightings, sighting, *collider);
    }
    AddWarnings(glance.sightings);

    tracks = std::move(newTracks);
    // Added only now, because VelocityOf reads the last glance as the previous look. The loop
    // below then drops glances while the one behind the front is old enough, and always leaves
    // one.
    glances.push_back(std::move(glance));
    while (glances.size() > 1 && Time::Now() - glances[1].time >= kReactionTime) glances.pop_front();
}

Vec2 Sight::VelocityOf(const Track& track, float now) const {
    const auto before = std::ranges::find(tracks, track.collider, &Track::collider);
    // Without an earlier track of the same life there is no speed to measure. Testing that first
    // also keeps back() from being called before the first glance, and the time test prevents a
    // division by zero.
    if (before == tracks.end() || before->life != track.life || now <= glances.back().time) return {};
    const Vec2 velocity = (track.center - before->center) / (now - glances.back().time);
    return Length(velocity) < kJumpSpeed ? velocity : Vec2();
}

const std::vector<Sighting>& Sight::Noticed() const {
    static const std::vector<Sighting> kNothing;
    // With no glances Age is 0, so kReactionTime must stay above zero or front() would be called
    // on an empty queue.
    return Age() >= kReactionTime ? glances.front().sightings : kNothing;
}

float Sight::Age() const {
    return glances.empty() ? 0 : Time::Now() - glances.front().time;
}
