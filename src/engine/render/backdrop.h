#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

// A renderer that lies under everything else that its cameras see and changes slowly, such as a far nebula. Where the
// display spares a software renderer, it keeps each camera's background with the backdrops that the camera draws first
// in a picture of their own, and draws that picture anew only once a backdrop has moved by a share of a pixel that
// shows, or changed its colour or its material. Nothing else of its look may change.
class Backdrop : public Renderer {
public:
    static constexpr float kLag = 1.0f;  // pixels that a backdrop may lag behind its true place

    // How far its picture has moved from where it started, in world units.
    virtual Vec2 Travel() const = 0;

    // Where to draw it: where it is, or, where `list` holds backdrops, where it was drawn last, until it has moved by
    // more than the lag. A slow sway over other renderers then gives the same quads for many frames, which a display
    // that draws only what changed need not draw again.
    Vec2 Place(const DrawList& list) {
        const Vec2 now = Travel();
        const float lag = kLag / list.PixelsPerUnit();
        if (!list.holdsBackdrops || !held || glm::any(glm::greaterThan(glm::abs(now - *held), Vec2(lag)))) held = now;
        return *held;
    }

private:
    std::optional<Vec2> held;
};
