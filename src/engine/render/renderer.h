#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

class DrawList;

// A sorting layer; higher ones are drawn later. The game names them.
enum class SortingLayer : std::uint8_t {};

// The base of everything that is drawn; SetEnabled shows and hides it. In the world, renderers are drawn by layer, then
// by order, then by age. Below a Canvas they are drawn in the order of the tree, and their own layer does not count.
class Renderer : public Component {
public:
    SortingLayer sortingLayer{};
    int sortingOrder = 0;
    Color color;
    Material material;

    virtual void Draw(DrawList& list) = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RendererRegistry;

    int slot = -1;
};
