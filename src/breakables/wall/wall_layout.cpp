/*
 * Works out how many balls a wall's row holds and where their centres lie. The count and the
 * centres use the same step, a ball's width plus its gap, where a negative gap counts as zero.
 */
#include "breakables/wall/wall_layout.h"

#include <algorithm>
#include <limits>

#include "engine/math/numbers.h"

namespace {

constexpr float kSmallestStep = 0.0001f;
constexpr float kShareThatStillFits = 0.99f;  // of a ball's width, left over at the end of the row
constexpr float kReach = 1.5f;                // the outer balls may stand this many half-widths out

float Step(float radius, float extraGap) {
    return 2 * radius + std::max(0.0f, extraGap);
}

}  // namespace

int ComputeColumnCount(float totalWidth, float radius, float padding, float extraGap) {
    const float step = Step(radius, extraGap);
    if (step <= kSmallestStep) return 1;
    const float usable = std::max(0.0f, 2 * totalWidth - 2 * padding);
    int count = FloorToInt((usable + std::numeric_limits<float>::denorm_min()) / step);
    // The last ball needs no gap after it. With radius 0.5, gap 0.2 and 4.6 usable, 3 steps of 1.2
    // leave 1.0, which is at least 0.99, so a fourth ball fits.
    if (usable - static_cast<float>(count) * step >= kShareThatStillFits * 2 * radius) ++count;
    return count < 2 ? 1 : count;
}

std::vector<float> GetColumnCenters(float totalWidth, float radius, float padding, float extraGap, float spacing,
                                    int count) {
    const float reach = kReach * totalWidth;
    const float minX = -reach + padding + radius;
    const float maxX = reach - padding - radius;
    if (count == 1) return {Clamp(0, minX, maxX)};

    const float step = Step(radius, extraGap) + spacing;
    const float span = step * static_cast<float>(count - 1);
    // Four balls with a step of 1 span 3, so the centres are -1.5, -0.5, 0.5 and 1.5, unless the
    // margins push them in.
    float first = Clamp(-span / 2, minX, maxX);
    first = Clamp(first, minX, maxX - span);
    std::vector<float> centers;
    for (int i = 0; i < count; ++i) centers.push_back(Clamp(first + static_cast<float>(i) * step, minX, maxX));
    return centers;
}
