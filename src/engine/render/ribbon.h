#pragma once

#include <vector>

#include "engine/render/draw_list.h"

// The shape that lines and trails share: a strip along points, with a width and a colour at each.
class Ribbon {
public:
    struct Joint {
        Vec2 position;
        float along = 0;  // 0 to 1
        float width = 0;
        Color color;
    };

    // The one ribbon, emptied. It is reused so that drawing does not allocate.
    static Ribbon& Begin();

    void Add(Vec2 position);  // a repeated point is dropped
    float Measure();          // sets each joint's `along`, and gives the whole length
    void Draw(DrawList& list, Sprite sprite, const Material& material) const;

    std::vector<Joint> joints;

private:
    Vec2 Across(int index) const;
};
