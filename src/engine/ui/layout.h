#pragma once

#include "engine/scene/component.h"

struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// Places its active children, in order, once a frame.
class LayoutGroup : public Component {
public:
    Padding padding;
    Vec2 alignment{0.5f, 0.5f};  // where spare room leaves the children: (0, 1) is top left
    bool fitWidth = false;       // sizes its own rectangle to the children
    bool fitHeight = false;
};

// A row or a column. Children keep their own size, unless a LayoutElement says otherwise.
class LinearLayout : public LayoutGroup {
public:
    enum class Direction { Row, Column };  // left to right, top to bottom

    Direction direction = Direction::Row;
    float spacing = 0;
    bool stretchAcross = false;  // children fill the row's height or the column's width
};

class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int columns = 3;
};

// What a child asks of its row or column.
class LayoutElement : public Component {
public:
    float preferredWidth = -1;  // negative: its own size, or nothing if it is flexible
    float preferredHeight = -1;
    float flexible = 0;    // its share of the spare room along the layout
    bool fitText = false;  // takes its Text's preferred size along the layout
    bool ignore = false;
};
