/*
 * Keeps the content at an offset within the viewport, and turns drags, wheel notches, glides and
 * inertia into changes of that offset. SetOffset() stores a value, has PlaceContent() move the
 * content, and reports the change. Update() measures the speed during a drag; afterwards Coast()
 * spends it, unless a glide is running. PlaceAllLive() puts contents back at their offsets without
 * raising OnScrolled.
 */
#include "engine/ui/scroll_view.h"

#include "engine/render/flat_pose.h"
#include "engine/scene/faults.h"
#include "engine/scene/per_launch.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kRestingSpeed = 8;    // canvas units a second
constexpr float kCatchSpeed = 400;    // a touch on a list that moves faster than this only stops it
constexpr float kSpeedTracking = 20;  // how quickly the measured speed follows the finger's, a second
constexpr float kSpringSeconds = 0.09f;
constexpr float kStretchiness = 0.55f;
constexpr float kUnitsPerNotch = 160;

struct LiveViews {
    std::vector<ScrollView*> views;
};

// How far the content follows a pull beyond its end: less and less, and never further than `limit`.
float Stretched(float pull, float limit) {
    // With a limit of 400, a pull of 400 moves the content by about 142. The test for zero also
    // avoids 0 / 0 when the limit is zero.
    return pull == 0 ? 0 : pull * kStretchiness * limit / (std::abs(pull) * kStretchiness + limit);
}

}  // namespace

UiRect& ScrollView::Viewport() const {
    return *Get<UiRect>();
}

float ScrollView::NormalizedPosition() const {
    return PositionAt(Offset());
}

void ScrollView::SetNormalizedPosition(float position) {
    Stop();
    // The offset is worked out from the content's size, so the layout has to be up to date first.
    content->RebuildLayout();
    SetOffset(OffsetAt(position));
}

Tween ScrollView::ScrollTo(float position, float duration) {
    Stop();
    // It animates the normalized position, not the offset, so each step uses the range of that
    // moment, even if the content grows meanwhile.
    glide = Tweens::Property(
        this, [this] { return Vec3(NormalizedPosition(), 0); }, [this](Vec3 value) { SetOffset(OffsetAt(value.x)); },
        {Clamp01(position), 0}, duration);
    return glide;
}

float ScrollView::PositionCentering(const UiRect& target) const {
    content->RebuildLayout();

    // Through local poses, so that it also holds in a panel that is still scaled to nothing.
    Vec3 center = target.LocalBounds().Center();
    // The walk ends only at the content, so the target must be the content or lie below it.
    for (Ref<SceneObject> object = target.Object(); object.Get() != &content->Object(); object = object->Parent()) {
        center = object->LocalPosition() + object->LocalRotation() * (object->LocalScale() * center);
    }
    const Bounds bounds = content->LocalBounds();
    // In a vertical view 400 high with content 1000 high, a centre 500 below the top gives an
    // offset of 300 out of 600, and so position 0.5.
    const float fromStart = horizontal ? center.x - bounds.min.x : bounds.max.y - center.y;
    return Clamp01(PositionAt(fromStart - Viewport().Size()[Axis()] / 2));
}

void ScrollView::PlaceAllLive() {
    for (ScrollView* view : PerLaunch<LiveViews>().views) {
        if (!view->content) continue;
        Faults::Guard(typeid(*view), [&] {
            // Takes over a move made by others before PlaceContent() records a new placedAt;
            // otherwise that move would be undone.
            view->offset = view->Offset();
            view->PlaceContent();
        });
    }
}

bool ScrollView::OnTouchWithin() {
    if (!content) return false;
    // Beyond its ends the content is springing back, and a touch then does not count as a catch,
    // however fast it moves.
    const bool coasting = std::abs(velocity) > kCatchSpeed && offset == Clamp(offset, 0, Range());
    velocity = 0;
    return coasting;
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    return content && std::abs(direction[Axis()]) >= std::abs(direction[1 - Axis()]);
}

void ScrollView::OnDragBegin(Vec2 point) {
    Stop();
    dragging = true;
    offsetLastFrame = Offset();
    // The difference is held through the drag, so OnDrag() follows the finger's travel and not its
    // place in the view.
    grip = Offset() - FingerOffset(point);
}

void ScrollView::OnDrag(Vec2 point) {
    // Disabling the view clears the flag, so the rest of that drag is ignored.
    if (!dragging) return;
    const float wanted = grip + FingerOffset(point);
    const float inRange = Clamp(wanted, 0, Range());
    SetOffset(inRange + Stretched(wanted - inRange, Viewport().Size()[Axis()]));
}

void ScrollView::OnDragEnd() {
    dragging = false;
}

bool ScrollView::OnWheel(float notches) {
    if (!content || Range() == 0) return false;
    Stop();
    SetOffset(Clamp(Offset() - notches * kUnitsPerNotch * wheelSensitivity, 0, Range()));
    return true;
}

void ScrollView::OnEnabled() {
    PerLaunch<LiveViews>().views.push_back(this);
    if (content && !placedAt) PlaceContent();
}

void ScrollView::OnDisabled() {
    std::erase(PerLaunch<LiveViews>().views, this);
    dragging = false;
    velocity = 0;
}

void ScrollView::Update() {
    const float deltaTime = Time::UnscaledDelta();
    if (!content || deltaTime <= 0) return;
    if (dragging) {
        // At 60 frames a second a third of the gap to the latest speed is closed each frame, which
        // evens out jitter. A finger held still before release brings the speed down towards zero.
        velocity = Lerp(velocity, (offset - offsetLastFrame) / deltaTime, deltaTime * kSpeedTracking);
        offsetLastFrame = offset;
    } else if (!glide) {
        Coast(deltaTime);
    }
}

void ScrollView::Coast(float deltaTime) {
    const float current = Offset();
    const float inRange = Clamp(current, 0, Range());
    if (current != inRange) {
        const float next = SmoothDamp(current, inRange, velocity, kSpringSeconds, deltaTime);
        // The spring slows as it nears the end, so the last half unit is taken in one step.
        const bool arrived = std::abs(next - inRange) < 0.5f;
        if (arrived) velocity = 0;
        SetOffset(arrived ? inRange : next);
    } else if (velocity != 0) {
        // The power makes the decay independent of the frame rate: 1000 units a second become 100
        // after one second and 10 after two.
        velocity *= std::pow(kSpeedLeftAfterASecond, deltaTime);
        if (std::abs(velocity) < kRestingSpeed) velocity = 0;
        // This may overshoot an end; the next frame then takes the spring's branch.
        SetOffset(current + velocity * deltaTime);
    }
}

void ScrollView::Stop() {
    velocity = 0;
    glide.Kill();
}

float ScrollView::Offset() const {
    // While nobody else has moved the content, the stored offset holds, even if a resize has
    // shifted its edges. Otherwise it is read back from the local position, the reverse of
    // PlaceContent().
    if (!placedAt || std::abs(content->AnchoredPosition()[Axis()] - *placedAt) < 0.01f) return offset;
    return (content->Object().LocalPosition()[Axis()] - StartCoordinate()) * Forward();
}

void ScrollView::SetOffset(float newOffset) {
    // Compared before the store, since Offset() may return the stored value itself.
    const bool changed = newOffset != Offset();
    offset = newOffset;
    PlaceContent();
    if (changed) OnScrolled();
}

void ScrollView::PlaceContent() {
    Vec3 position = content->Object().LocalPosition();
    const float coordinate = StartCoordinate() + offset * Forward();
    if (std::exchange(position[Axis()], coordinate) != coordinate) content->Object().SetLocalPosition(position);
    placedAt = content->AnchoredPosition()[Axis()];
}

float ScrollView::Range() const {
    return std::max(content->Size()[Axis()] - Viewport().Size()[Axis()], 0.0f);
}

float ScrollView::OffsetAt(float position) const {
    return Range() * Clamp01(horizontal ? position : 1 - position);
}

float ScrollView::PositionAt(float someOffset) const {
    // Content that fits its viewport counts as being at its start: 0 when horizontal, 1 when
    // vertical.
    const float fraction = Range() > 0 ? someOffset / Range() : 0;
    return horizontal ? fraction : 1 - fraction;
}

// The content's local x or y at which its first edge meets the viewport's, whatever its anchors and pivot.
float ScrollView::StartCoordinate() const {
    const Bounds view = Viewport().LocalBounds();
    const Bounds bounds = content->LocalBounds();
    return horizontal ? view.min.x - bounds.min.x : view.max.y - bounds.max.y;
}

float ScrollView::FingerOffset(Vec2 worldPoint) const {
    // A point that cannot be mapped into the plane counts as zero. Forward() makes a finger moving
    // up, or left in a horizontal view, raise the offset.
    return FlatPose(Object()).ToLocal(worldPoint).value_or(Vec2())[Axis()] * Forward();
}
