/*
 * Makes captions and rectangles, and does the anchor arithmetic behind `Widget::At` and
 * `Widget::Fill`.
 */
#include "content/widgets/widget.h"

Caption Tr(std::string key) {
    Caption caption(std::move(key));
    caption.isKey = true;
    return caption;
}

void PlaceRect(UiRect& rect, Vec2 anchor, Vec2 offset) {
    // Read before the anchors move, as the size of a stretched rectangle depends on them.
    const Vec2 size = rect.Size();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
}

// Margins of 10 left, 20 bottom, 30 right and 40 top give a size delta of (-40, -60) and, with a
// central pivot, a position of (10 - 20, 20 - 30) = (-10, -10).
void StretchRect(UiRect& rect, Padding margin) {
    const Vec2 low{margin.left, margin.bottom};
    const Vec2 total = low + Vec2{margin.right, margin.top};
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta(-total);
    rect.SetAnchoredPosition(low - total * rect.Pivot());
}

Widget<UiRect> Box(SceneObject& parent, std::string name) {
    return AsBox(parent.AddChild(std::move(name)));
}

Widget<UiRect> AsBox(SceneObject& object) {
    return Widget(object.GetOrAdd<UiRect>());
}
