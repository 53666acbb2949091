/*
 * Places a rectangle by anchors, pivot and size, and keeps the object's local position in step.
 * The anchored position is not stored: it is the local position less anchoredAt, the anchor point
 * last followed. When a parent's rectangle changes, FollowParent compares the new anchor point
 * with that one and shifts the object by the difference, and MoveChildrenOf carries the change
 * down the tree.
 */
#include "engine/ui/ui_rect.h"

#include "engine/render/flat_pose.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout.h"

namespace {

void ArrangeTree(const SceneObject& object) {
    // Parents are arranged before their children, so a group below works with the size its parent
    // has just been given.
    if (Ref<LayoutGroup> group = object.Get<LayoutGroup>(); group && group->IsEnabled()) group->Arrange();
    for (const SceneObject* child : object.Children()) {
        if (child->ActiveSelf()) ArrangeTree(*child);
    }
}

}  // namespace

Vec2 UiRect::AnchoredPosition() const {
    return Object().LocalPosition().Flat() - anchoredAt;
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    FollowParent();
    MoveChildrenOf(Object());
}

void UiRect::SetPivot(Vec2 newPivot) {
    pivot = newPivot;
    FollowParent();
    MoveChildrenOf(Object());
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    anchoredAt = AnchorPoint();
    const Vec2 local = anchoredAt + position;
    Object().SetLocalPosition({local.x, local.y, Object().LocalPosition().z});
}

void UiRect::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    FollowParent();
    MoveChildrenOf(Object());
}

Vec2 UiRect::Size() const {
    if (anchorMin == anchorMax) return sizeDelta;
    return sizeDelta + (anchorMax - anchorMin) * ParentBounds().Size();
}

void UiRect::SetSize(Vec2 size) {
    SetSizeDelta(size - (anchorMax - anchorMin) * ParentBounds().Size());
}

Bounds UiRect::LocalBounds() const {
    const Vec2 size = Size();
    // With pivot (0.5, 0) and size (100, 40) this runs from (-50, 0) to (50, 40).
    return {-pivot * size, (1.0f - pivot) * size};
}

Bounds UiRect::WorldBounds() const {
    return FlatPose(Object()).Enclose(LocalBounds());
}

bool UiRect::Contains(Vec2 worldPoint) const {
    const std::optional<Vec2> local = FlatPose(Object()).ToLocal(worldPoint);
    return local && LocalBounds().Contains(*local);
}

Tween UiRect::MoveTo(Vec2 anchoredPosition, float duration) {
    return Tweens::Property(
        this, [this] { return Vec3(AnchoredPosition()); }, [this](Vec3 value) { SetAnchoredPosition(value.Flat()); },
        anchoredPosition, duration);
}

Tween UiRect::ResizeTo(Vec2 delta, float duration) {
    return Tweens::Property(
        this, [this] { return Vec3(sizeDelta); }, [this](Vec3 value) { SetSizeDelta(value.Flat()); }, delta, duration);
}

void UiRect::RebuildLayout() {
    ArrangeTree(Object());
}

void UiRect::Reanchor(bool keepWorldPose) {
    layoutPlace.reset();
    // Adopting the new anchor point leaves FollowParent nothing to do, so the local position
    // stays. Otherwise the anchored position is kept and the object moves.
    if (keepWorldPose) anchoredAt = AnchorPoint();
    FollowParent();
    MoveChildrenOf(Object());
}

Bounds UiRect::ParentBounds() const {
    const Ref<SceneObject> parent = Object().Parent();
    for (Ref<SceneObject> above = parent; above; above = above->Parent()) {
        if (Ref<UiRect> rect = above->Get<UiRect>()) {
            // A parent without a rectangle has no pivot, so the size found higher up is centred on
            // its origin.
            return above == parent ? rect->LocalBounds() : Bounds::Around({}, rect->Size() * 0.5f);
        }
    }
    return {};
}

Vec2 UiRect::AnchorPoint() const {
    const Bounds parent = ParentBounds();
    // Anchors 0 and 1 with pivot 0.5 give the middle of the parent; with anchors together the
    // pivot drops out.
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void UiRect::FollowParent() {
    // AnchoredPosition is read against the old anchoredAt before SetAnchoredPosition replaces it,
    // which is what preserves the offset.
    if (AnchorPoint() != anchoredAt) SetAnchoredPosition(AnchoredPosition());
}

void UiRect::MoveChildrenOf(const SceneObject& object) {
    for (const SceneObject* child : object.Children()) {
        const Ref<UiRect> rect = child->Get<UiRect>();
        if (rect) rect->FollowParent();
        // A rectangle whose anchors coincide keeps its size, so nothing below it has to move. An
        // object without one passes on the size from above, so the walk goes through it.
        if (!rect || rect->anchorMin != rect->anchorMax) MoveChildrenOf(*child);
    }
}
