/*
 * Holds a clamped value and shows it through the anchors of a fill and a handle. Presses, drags
 * and tweens all go through SetValue(), which updates the parts before it reports a change.
 */
#include "engine/ui/slider.h"

#include "engine/render/flat_pose.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_rect.h"

void Slider::SetValue(float newValue) {
    // NaN differs even from itself, so if stored it would raise OnValueChanged at every call.
    const float clamped = std::isnan(newValue) ? minValue : Clamp(newValue, minValue, maxValue);
    const bool changed = std::exchange(value, clamped) != clamped;
    Show();
    if (changed) OnValueChanged(clamped);
}

Tween Slider::TweenTo(float target, float duration) {
    return Tweens::Property(
        this, [this] { return Vec3(value, 0); }, [this](Vec3 current) { SetValue(current.x); }, {target, 0}, duration);
}

void Slider::OnDrag(Vec2 point) {
    // The finger is measured in the rectangle in which the handle is anchored, so the handle lands
    // under it.
    const SceneObject& track = handle ? *handle->Object().Parent() : Object();
    const Bounds bounds = track.Get<UiRect>()->LocalBounds();
    if (const std::optional<Vec2> local = FlatPose(track).ToLocal(point)) {
        SetValue(Lerp(minValue, maxValue, InverseLerp(bounds.min.x, bounds.max.x, local->x)));
    }
}

void Slider::Show() {
    const float fraction = InverseLerp(minValue, maxValue, value);
    if (fraction == shownFraction) return;
    // The -1 makes a later call set the anchors again.
    shownFraction = IsLive() ? fraction : -1;  // before it is live, its parts may not be filled in yet
    if (fill) {
        // The anchors alone give the extent: at 0.25 the fill covers the first quarter of its
        // parent.
        fill->SetAnchors({0, 0}, {fraction, 1});
        fill->SetSizeDelta({0, 0});
        fill->SetAnchoredPosition({0, 0});
    }
    if (handle) {
        handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
        handle->SetAnchoredPosition({0, handle->AnchoredPosition().y});
    }
}
