/*
 * Builds the boxes that arrange or scroll other widgets. Row and Column share Line, and the three
 * scrolling kinds share Scroller, which makes a clipped viewport with an empty content under it.
 * Scroller leaves the content without a length in the direction of scrolling; each public function
 * then supplies it, by a layout that fits its children or by a fixed height.
 */
#include "content/widgets/containers.h"

#include "engine/ui/canvas.h"

namespace {

constexpr float kListMargin = 20;

Widget<LinearLayout> Line(SceneObject& parent, std::string name, LinearLayout::Direction direction, float spacing) {
    LinearLayout& layout = Box(parent, std::move(name)).Add<LinearLayout>();
    layout.direction = direction;
    layout.spacing = spacing;
    return Widget(layout);
}

Widget<ScrollView, ScrollParts> Scroller(SceneObject& parent, std::string name, bool horizontal) {
    auto viewport = Box(parent, std::move(name)).Fill();
    viewport.Add<ClipRect>();
    auto content = Box(viewport, "Content").Pivot(horizontal ? Anchor::Left : Anchor::Top);
    // Across the scroll the content is stretched over the viewport: a list hangs from the top edge
    // over the full width, a row starts at the left edge over the full height.
    content->SetAnchors(horizontal ? Anchor::BottomLeft : Anchor::TopLeft,
                        horizontal ? Anchor::TopLeft : Anchor::TopRight);
    // Zero means exactly the viewport's size on the stretched axis, and no length at all on the
    // other.
    content->SetSizeDelta({});
    content->SetAnchoredPosition({});
    ScrollView& view = viewport.Add<ScrollView>();
    view.horizontal = horizontal;
    view.content = content;
    return Widget<ScrollView, ScrollParts>(view, {content});
}

}  // namespace

Widget<LinearLayout> Row(SceneObject& parent, std::string name, float spacing) {
    return Line(parent, std::move(name), LinearLayout::Direction::Row, spacing);
}

Widget<LinearLayout> Column(SceneObject& parent, std::string name, float spacing) {
    return Line(parent, std::move(name), LinearLayout::Direction::Column, spacing);
}

Widget<GridLayout> Grid(SceneObject& parent, std::string name, int columns, Vec2 cellSize, float spacing) {
    // There is one gap fewer than there are columns: 3 cells of 100 with a spacing of 20 make 340.
    // The height starts at one cell, and fitHeight lets it follow the rows.
    auto box = Box(parent, std::move(name)).Size(columns * (cellSize.x + spacing) - spacing, cellSize.y);
    GridLayout& grid = box.Add<GridLayout>();
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = {spacing, spacing};
    grid.fitHeight = true;
    return Widget(grid);
}

Widget<ScrollView, ScrollParts> ScrollList(SceneObject& parent, std::string name, float spacing) {
    auto list = Scroller(parent, std::move(name), false);
    LinearLayout& column = list.content->Add<LinearLayout>();
    column.direction = LinearLayout::Direction::Column;
    column.spacing = spacing;
    column.padding = {.top = kListMargin, .bottom = kListMargin};
    column.fitHeight = true;
    return list;
}

Widget<ScrollView, ScrollParts> ScrollRow(SceneObject& parent, std::string name, float spacing) {
    auto list = Scroller(parent, std::move(name), true);
    // The direction is not set here, so this relies on a LinearLayout being a row by default.
    LinearLayout& row = list.content->Add<LinearLayout>();
    row.spacing = spacing;
    row.padding = {.left = kListMargin, .right = kListMargin};
    row.fitWidth = true;
    return list;
}

Widget<ScrollView, ScrollParts> ScrollArea(SceneObject& parent, std::string name, float contentHeight) {
    auto area = Scroller(parent, std::move(name), false);
    // The width stays 0 because the anchors already give it. No layout is added, so the content
    // keeps this height whatever is put in it.
    area->content->SetSizeDelta({0, contentHeight});
    return area;
}
