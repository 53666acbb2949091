#pragma once

#include "engine/scene/component.h"

class UiRect;

struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// Places its active children, in order, once a frame. A child that is being tweened may stray from its place.
class LayoutGroup : public Component {
public:
    Padding padding;
    Vec2 alignment{0.5f, 0.5f};  // where spare room leaves the children: (0, 1) is top left
    bool fitWidth = false;       // sizes its own rectangle to the children
    bool fitHeight = false;

    static void ArrangeAllLive();
    void Arrange();  // with the groups on its children

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPlacementChanged() override;

    static UiRect* Arranged(const SceneObject& child);  // null for a child that takes no part
    static void Resize(UiRect& child, Vec2 size);
    static void Place(UiRect& child, Vec2 topLeft);
    Vec2 Room() const;  // inside the padding
    void Fit(Vec2 blockSize);
    Vec2 TopLeftOf(Vec2 blockSize) const;

private:
    virtual void ArrangeChildren() = 0;

    std::int64_t lastPass = -1;
    int depth = 0;
};

// A row or a column. Children keep their own size, unless a LayoutElement says otherwise.
class LinearLayout : public LayoutGroup {
public:
    enum class Direction { Row, Column };  // left to right, top to bottom

    Direction direction = Direction::Row;
    float spacing = 0;
    bool stretchAcross = false;  // children fill the row's height or the column's width

private:
    struct Item {
        UiRect* rect;
        Vec2 size;
        float flexible;
        bool squeezable;
    };

    void ArrangeChildren() override;
    Item Measure(UiRect& child) const;
    void ShareOut(float spare);
    Vec2 BlockSize() const;
    int Along() const { return direction == Direction::Row ? 0 : 1; }

    std::vector<Item> items;
};

class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int columns = 3;

private:
    void ArrangeChildren() override;
};

// What a child asks of its row or column.
class LayoutElement : public Component {
public:
    float preferredWidth = -1;  // negative: its own size, or nothing if it is flexible
    float preferredHeight = -1;
    float flexible = 0;    // its share of the spare room along the layout
    bool fitText = false;  // takes its Text's preferred size along the layout, or less in a full row
    bool ignore = false;
};
