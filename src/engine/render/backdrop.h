#pragma once

#include "engine/render/renderer.h"

// A renderer that lies under everything else that its cameras see and changes slowly, such as a far nebula. Where the
// display spares a software renderer, it keeps each camera's background with the backdrops that the camera draws first
// in a picture of their own, and draws that picture anew only once a backdrop has moved by a share of a pixel that
// shows, or changed its colour or its material. Nothing else of its look may change.
class Backdrop : public Renderer {
public:
    // How far its picture has moved from where it started, in world units.
    virtual Vec2 Travel() const = 0;
};
