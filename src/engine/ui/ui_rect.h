#pragma once

#include <optional>

#include "engine/scene/component.h"

// The rectangle of a UI object, in canvas units with y up. Its anchors are fractions of the parent's rectangle; where
// they lie apart, it stretches with the parent. It and the object's local position are two views of one thing: set or
// tween either, and the other follows at once. A parent without a rectangle counts as large as the one above it.
class UiRect : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const;                // of the pivot, from the anchors
    Vec2 SizeDelta() const { return sizeDelta; }  // the size, less the distance between the anchors
    void SetAnchors(Vec2 min, Vec2 max);          // these four keep the other settings, so the rectangle may move
    void SetPivot(Vec2 newPivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 delta);

    Vec2 Size() const;
    void SetSize(Vec2 size);
    Bounds LocalBounds() const;  // about the pivot
    Bounds WorldBounds() const;
    bool Contains(Vec2 worldPoint) const;

    Tween MoveTo(Vec2 anchoredPosition, float duration);
    Tween ResizeTo(Vec2 delta, float duration);

    // Lays out this object and all below it now, rather than at the end of the frame.
    void RebuildLayout();

    // Called by the object when it gets a new parent.
    void Reanchor(bool keepWorldPose);

protected:
    void OnCreated() override { FollowParent(); }

private:
    friend class LayoutGroup;

    Bounds ParentBounds() const;
    Vec2 AnchorPoint() const;
    void FollowParent();
    static void MoveChildrenOf(const SceneObject& object);

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredAt;                  // where in the parent the anchors were when last followed
    std::optional<Vec2> layoutPlace;  // the local position that a layout last gave it
};
