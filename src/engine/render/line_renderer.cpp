/*
 * Turns the points into a flat ribbon in world space, sets width and colour joint by joint, and
 * draws it with a copy of the material that carries the repeats and scrolling.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/flat_pose.h"
#include "engine/render/ribbon.h"

namespace {

// Curves are read at the joints, so a line that has any needs about this many.
constexpr int kJointsForCurves = 16;

}  // namespace

void LineRenderer::Draw(DrawList& list) {
    if (Count(points) < 2) return;
    const auto worldPoint = [this](int index) {
        // Wraps so that a loop's last segment ends at the first point.
        const Vec3 point = points[index % Count(points)];
        return (worldSpace ? point : Object().ToWorld(point)).Flat();
    };
    const int segments = Count(points) - (loop ? 0 : 1);
    const bool curved = !widthOverLength.keys.empty() || !colorOverLength.keys.empty();
    // 5 segments get 16 / 5 = 3 steps each; above 16 the division gives 0, hence the minimum.
    const int steps = curved ? std::max(1, kJointsForCurves / segments) : 1;

    Ribbon& ribbon = Ribbon::Begin();
    ribbon.Add(worldPoint(0));
    for (int segment = 0; segment < segments; ++segment) {
        const Vec2 from = worldPoint(segment), to = worldPoint(segment + 1);
        for (int step = 1; step <= steps; ++step) ribbon.Add(glm::mix(from, to, static_cast<float>(step) / steps));
    }

    const float length = ribbon.Measure();
    const float scale = worldSpace ? 1 : FlatPose(Object()).scale;
    // Nothing would show, and the tiling below divides by the scale.
    if (scale == 0) return;
    for (Ribbon::Joint& joint : ribbon.joints) {
        joint.width = width * scale * (widthOverLength.keys.empty() ? 1 : widthOverLength.Evaluate(joint.along));
        joint.color = color * colorOverLength.Evaluate(joint.along);
    }

    Material look = material;
    // Both lengths must be in world units: 6 / (0.5 * 2) gives 6 repeats.
    if (tileLength > 0) look.tiling.x = length / (tileLength * scale);
    look.offset.x -= Repeat(scrollSpeed * Time::Now(), 1);
    ribbon.Draw(list, sprite, look);
}
