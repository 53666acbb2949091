#pragma once

#include <optional>

#include "engine/ui/pointer_target.h"

class UiRect;

// Scrolls `content`, a child, within its own rectangle: by drag, with inertia and elastic ends, and by the mouse wheel.
// It runs in real time. Disabled, it stands still but can still be set.
class ScrollView : public PointerTarget {
public:
    Ref<UiRect> content;
    bool horizontal = false;  // otherwise vertical
    float wheelSensitivity = 1;
    Signal<> OnScrolled;

    UiRect& Viewport() const;

    // 0 is the left or the bottom, 1 the right or the top. Setting it ends the inertia.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    Tween ScrollTo(float position, float duration);
    float PositionCentering(const UiRect& target) const;

    static void PlaceAllLive();  // after the layout has sized their contents

    bool OnTouchWithin() override;
    bool WantsDrag(Vec2 direction) const override;
    void OnDragBegin(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnDragEnd() override;
    bool OnWheel(float notches) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Update() override;
    void Coast(float deltaTime);
    void Stop();

    // An offset is how far the content has moved from its start, the top or the left, in canvas units.
    float Offset() const;
    void SetOffset(float newOffset);
    void PlaceContent();
    float Range() const;
    float OffsetAt(float position) const;
    float PositionAt(float someOffset) const;
    float StartCoordinate() const;
    float FingerOffset(Vec2 worldPoint) const;
    int Axis() const { return horizontal ? 0 : 1; }
    float Forward() const { return horizontal ? -1.0f : 1.0f; }

    float offset = 0;
    std::optional<float> placedAt;  // the content's anchored position as last set, to notice when others move it
    float velocity = 0;
    bool dragging = false;
    float grip = 0;  // the offset less the finger's, during a drag
    float offsetLastFrame = 0;
    Tween glide;
};
