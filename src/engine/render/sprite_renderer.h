#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

// A picture in the world.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    std::optional<Vec2> size;  // local units; left out, the sprite's own. A nine-slice keeps its borders.
    Vec2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;

    Vec2 LocalSize() const;
    Bounds WorldBounds() const;

    void Draw(DrawList& list) override;
};
