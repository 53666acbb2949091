/*
 * Turns viewport fractions into world bounds through the main camera, announces them, and picks
 * random points inside them.
 */
#include "plane/control/plane_gameplay_area.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"

void PlaneGameplayArea::OnCreated() {
    CalculateBounds();
    OnBoundsChanged(bounds);
}

void PlaneGameplayArea::CalculateBounds() {
    Ref<Camera> camera = Camera::Main();
    bounds = {camera->ViewportToWorld({widthMin, heightMin}).Flat(),
              camera->ViewportToWorld({widthMax, heightMax}).Flat()};
}

void PlaneGameplayArea::SetBounds(float newWidthMin, float newWidthMax, float newHeightMin, float newHeightMax) {
    widthMin = newWidthMin;
    widthMax = newWidthMax;
    heightMin = newHeightMin;
    heightMax = newHeightMax;
    CalculateBounds();
    // The new bounds go out before the new position, so a listener already has the right limits
    // when the plane is placed.
    OnBoundsChanged(bounds);

    // Half the centre's world height: an area from y = 0 to 10 puts the plane at 2.5.
    Vec3 start{bounds.Center().x, bounds.Center().y * 0.5f};
    Object().SetPosition(start);
    OnPlanePlaced(start);
}

Vec3 PlaneGameplayArea::GetRandomPointInBounds(Vec2 widthRange, Vec2 heightRange, float radius) const {
    bool facesUp = Object().Up().y > 0;
    // For a plane facing down, 0.2 to 0.5 becomes 0.5 to 0.8; the ends swap so that the lower one
    // stays first.
    if (!facesUp) heightRange = {1 - heightRange.y, 1 - heightRange.x};

    Vec2 low = bounds.min + Vec2(widthRange.x, heightRange.x) * bounds.Size() + radius;
    Vec2 high = bounds.min + Vec2(widthRange.y, heightRange.y) * bounds.Size() - radius;
    float x = Random().Range(low.x, high.x);
    float y = Random().Range(low.y, high.y);
    return {x, y};
}

Vec3 PlaneGameplayArea::GetRandomPointInBounds() const {
    return GetRandomPointInBounds({0, 1}, {0, 1}, 0);
}
