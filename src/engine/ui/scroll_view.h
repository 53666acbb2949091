#pragma once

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
};
