#pragma once

#include "content/widgets/widget.h"
#include "engine/ui/scroll_view.h"

// These place their active children, centred. Size them as any other widget.
Widget<LinearLayout> Row(SceneObject& parent, std::string name, float spacing = 20);
Widget<LinearLayout> Column(SceneObject& parent, std::string name, float spacing = 20);
// Grows downwards with its cells.
Widget<GridLayout> Grid(SceneObject& parent, std::string name, int columns, Vec2 cellSize, float spacing = 20);

struct ScrollParts {
    Ref<SceneObject> content;
};
// A clipped list that fills its parent until it is placed otherwise. Its `content` is a column (or a row) that grows
// with its children.
Widget<ScrollView, ScrollParts> ScrollList(SceneObject& parent, std::string name, float spacing = 20);
Widget<ScrollView, ScrollParts> ScrollRow(SceneObject& parent, std::string name, float spacing = 20);
// The same over a `content` of fixed height, whose children the caller places.
Widget<ScrollView, ScrollParts> ScrollArea(SceneObject& parent, std::string name, float contentHeight);
