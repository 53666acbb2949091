/*
 * Redraws a line between two objects every frame, with its inner points pushed sideways by moving
 * noise. SetTargets only stores the ends, and LateUpdate does the work. While either end is
 * missing, the line keeps its last points.
 */
#include "skills/tesla/electric_arc_renderer.h"

#include "engine/render/line_renderer.h"

void ElectricArcRenderer::OnCreated() {
    lineRenderer = Get<LineRenderer>();
}

void ElectricArcRenderer::SetTargets(Ref<SceneObject> start, Ref<SceneObject> end) {
    if (start == startPoint && end == endPoint) return;
    startPoint = start;
    endPoint = end;
    lastSegmentCount = -1;
}

void ElectricArcRenderer::SetColor(Color color) {
    lineRenderer->color = color;
}

void ElectricArcRenderer::LateUpdate() {
    if (!startPoint || !endPoint) return;
    const Vec3 start = startPoint->Position().Flat();
    const Vec3 end = endPoint->Position().Flat();
    // At 4 segments a unit, a distance of 3 gives 12; 0.5 gives 2, raised to 5; 20 gives 80, cut
    // to 60.
    const int count = ClampInt(RoundToInt(Distance(start, end) * segmentPerUnit), minSegments, maxSegments);
    if (count != lastSegmentCount) {
        lastSegmentCount = count;
        positions.assign(count + 1, {});
    }
    const Vec3 direction = Normalized(end - start);
    const Vec3 side = Normalized(Vec3(glm::cross(static_cast<const glm::vec3&>(direction), glm::vec3(kForward))));
    for (int index = 0; index <= count; ++index) {
        positions[index] = Lerp(start, end, static_cast<float>(index) / count);
        // The two end points stay unshifted, so the arc remains attached to its objects.
        if (index == 0 || index == count) continue;
        // At intensity 0.5, a noise value of 0.9 shifts the point by 0.2 and one of 0.1 by -0.2.
        positions[index] += side * ((Noise(Time::Now() * animationSpeed, index * 0.5f) - 0.5f) * noiseIntensity);
    }
    lineRenderer->points = positions;
}
