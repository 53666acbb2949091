#pragma once

#include "engine/scene/component.h"

// The part of the screen that a plane may fly in, given as fractions of the viewport.
class PlaneGameplayArea : public Component {
public:
    float widthMin = 0;
    float widthMax = 1;
    float heightMin = 0;
    float heightMax = 1;
    Signal<::Bounds> OnBoundsChanged;
    Signal<Vec3> OnPlanePlaced;  // SetBounds has moved the plane here

    ::Bounds Bounds() const { return bounds; }
    void SetBounds(float newWidthMin, float newWidthMax, float newHeightMin, float newHeightMax);
    void CalculateBounds();

    // The ranges are fractions of the area; heights count from the plane's own end of it. `radius` is a margin.
    Vec3 GetRandomPointInBounds(Vec2 widthRange, Vec2 heightRange, float radius) const;
    Vec3 GetRandomPointInBounds() const;

private:
    void OnCreated() override;

    ::Bounds bounds{};
};
