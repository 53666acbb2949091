#pragma once

#include "engine/render/renderer.h"

class UiRect;

// Draws the renderers below it in the order of the tree, at its own sorting layer and order. A canvas inside another
// lifts its part of the tree to its own place in the sorting, for drawing and for taps; it keeps the alpha of the
// groups above it, but not their clipping.
class Canvas : public Renderer {
public:
    static constexpr float kWorldUnitsPerCanvasUnit = 10.0f / 2340;

    // A root canvas of 1080 x 2340 that lies in the world exactly over the main camera's view, so UI objects have true
    // world positions.
    static Canvas& CreateScreen(std::string name, SortingLayer layer);

    static std::vector<Canvas*> FrontToBack();  // the live ones

    void Draw(DrawList& list) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

// Fades and gates everything below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksTaps = true;
};

// Cuts everything below it, drawn or tapped, to its rectangle.
class ClipRect : public Component {};

// Covers its rectangle with `color`, except for a hole; only the hole lets taps through.
class CutOutMask : public Renderer {
public:
    Ref<UiRect> hole;  // followed as it moves; empty: no hole
    float padding = 0;

    bool Covers(Vec2 worldPoint) const;

    void Draw(DrawList& list) override;
};
