/*
 * Notes the object's place in LateUpdate and draws a ribbon through those points, from the head
 * back to the tail. Points are stored oldest first and where they were born; drift is worked out
 * from their age whenever they are read.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/ribbon.h"

void TrailRenderer::Clear() {
    trail.clear();
}

void TrailRenderer::OnDisabled() {
    Renderer::OnDisabled();
    // Otherwise, enabling it elsewhere would draw a streak from the old place to the new.
    Clear();
}

Vec2 TrailRenderer::Drifted(const Point& point) const {
    return point.position + drift * (Time::Now() - point.birthTime);
}

void TrailRenderer::LateUpdate() {
    // One expired point is kept, for the tail to slide along.
    const float now = Time::Now();
    // A point goes only once its younger neighbour has expired too, and the newest once it has
    // expired itself.
    auto oldest = trail.begin();
    while (oldest != trail.end() && now - (oldest + 1 == trail.end() ? oldest : oldest + 1)->birthTime > time) ++oldest;
    trail.erase(trail.begin(), oldest);

    const Vec2 head = Position().Flat();
    if (emitting && (trail.empty() || glm::distance(Drifted(trail.back()), head) >= minPointDistance))
        trail.push_back({head, now});
}

void TrailRenderer::Draw(DrawList& list) {
    if (trail.empty()) return;
    const float expiry = Time::Now() - time;

    Ribbon& ribbon = Ribbon::Begin();
    // The live head closes the gap to the newest point, which may lag by almost minPointDistance.
    if (emitting) ribbon.Add(Position().Flat());
    for (int i = Count(trail) - 1; i >= 0; --i) {
        const Point& point = trail[i];
        if (point.birthTime >= expiry || i + 1 == Count(trail)) {
            ribbon.Add(Drifted(point));
        } else {
            const Point& younger = trail[i + 1];
            // Slides the tail smoothly: with births at 1.0 and 1.2 and expiry at 1.05, it lies a
            // quarter of the way to the younger point.
            const float expired = InverseLerp(point.birthTime, younger.birthTime, expiry);
            ribbon.Add(glm::mix(Drifted(point), Drifted(younger), expired));
        }
    }

    ribbon.Measure();
    for (Ribbon::Joint& joint : ribbon.joints) {
        const float fade = 1 - joint.along;
        joint.width = width * (widthOverLength.keys.empty() ? fade : widthOverLength.Evaluate(joint.along));
        joint.color =
            color * (colorOverLength.keys.empty() ? kWhite.WithAlpha(fade) : colorOverLength.Evaluate(joint.along));
    }
    ribbon.Draw(list, sprite, material);
}
