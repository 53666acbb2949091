/*
 * Turns a row of joints into quads, one strip for each stretch with a sprite and three without. A
 * caller takes the shared ribbon from Begin, adds positions, calls Measure, sets the joints'
 * widths and colours, then draws. As all callers share it, a ribbon must be drawn before the next
 * Begin empties it.
 */
#include "engine/render/ribbon.h"

#include "engine/math/numbers.h"
#include "engine/scene/per_launch.h"

namespace {

constexpr float kSamePoint = 1e-4f;
constexpr float kLongestMitre = 2;  // in half widths

Vec2 LeftOf(Vec2 from, Vec2 to) {
    const Vec2 direction = glm::normalize(to - from);
    return {-direction.y, direction.x};
}

}  // namespace

Ribbon& Ribbon::Begin() {
    Ribbon& ribbon = PerLaunch<Ribbon>();
    ribbon.joints.clear();
    return ribbon;
}

void Ribbon::Add(Vec2 position) {
    if (joints.empty() || glm::distance(joints.back().position, position) > kSamePoint) joints.push_back({position});
}

float Ribbon::Measure() {
    float length = 0;
    for (int i = 1; i < Count(joints); ++i) {
        length += glm::distance(joints[i - 1].position, joints[i].position);
        joints[i].along = length;
    }
    // The length can't be zero here while the joints came through Add, which keeps neighbours
    // apart. With fewer than two joints neither loop runs.
    for (int i = 1; i < Count(joints); ++i) joints[i].along /= length;
    return length;
}

// From a joint to the left edge of a ribbon that is 2 wide.
Vec2 Ribbon::Across(int index) const {
    // Needs at least two joints. An open end has one neighbour, so both sides take the same
    // segment. A closed line takes its last and first segments at both ends, so that they meet in
    // one mitre.
    const int last = Count(joints) - 1;
    const bool closed = last > 1 && glm::distance(joints[0].position, joints[last].position) <= kSamePoint;
    const int before = index > 0 ? index - 1 : closed ? last - 1 : 0;
    const int after = index < last ? index : closed ? 0 : last - 1;
    const Vec2 incoming = LeftOf(joints[before].position, joints[before + 1].position);
    const Vec2 outgoing = LeftOf(joints[after].position, joints[after + 1].position);
    // The divisor stretches the sum so that the strip keeps its width round a bend: at a right
    // angle the dot product is 0 and the result is 1.41 long. From a dot product of -0.5 down, the
    // divisor stays at 0.5, so a sharp turn can't shoot out a spike.
    return (incoming + outgoing) / std::max(1 + glm::dot(incoming, outgoing), 2 / (kLongestMitre * kLongestMitre));
}

void Ribbon::Draw(DrawList& list, Sprite sprite, const Material& material) const {
    if (Count(joints) < 2) return;
    const float pixel = 1 / list.PixelsPerUnit();

    Vec2 toAcross = Across(0);
    for (int i = 1; i < Count(joints); ++i) {
        const Joint &from = joints[i - 1], &to = joints[i];
        // The end of one strip is the start of the next, so neighbouring quads share their edge
        // without a gap.
        const Vec2 fromAcross = std::exchange(toAcross, Across(i));
        // `low` and `high` are the distances of a strip's edges from the middle, at both ends.
        const auto strip = [&](Vec2 low, Vec2 high, const std::array<Color, 4>& colors) {
            list.Quad(sprite,
                      {from.position + fromAcross * low[0], to.position + toAcross * low[1],
                       to.position + toAcross * high[1], from.position + fromAcross * high[0]},
                      colors, material, {{from.along, 0}, {to.along, 1}});
        };

        const Vec2 half = Vec2(from.width, to.width) * 0.5f;
        if (sprite) {
            strip(-half, half, {from.color, to.color, to.color, from.color});
            continue;
        }
        // A solid line fades out over one pixel at each edge, and is faint where it is thinner than that.
        const Vec2 core = glm::max(half - pixel / 2, 0.0f), edge = core + pixel;
        // At half a pixel wide, the core is 0 and each edge reaches out a whole pixel. Half the
        // alpha then keeps the line as faint as its width asks.
        const Color start = from.color.WithAlpha(from.color.a * Clamp01(from.width / pixel));
        const Color end = to.color.WithAlpha(to.color.a * Clamp01(to.width / pixel));
        strip(-edge, -core, {start.WithAlpha(0), end.WithAlpha(0), end, start});
        strip(-core, core, {start, end, end, start});
        strip(core, edge, {start, end, end.WithAlpha(0), start.WithAlpha(0)});
    }
}
