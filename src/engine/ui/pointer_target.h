#pragma once

#include "engine/scene/component.h"

// A component that takes the finger within its UiRect. A press goes to the nearest target on or above the topmost hit,
// and a drag to the nearest one that wants it, which cancels the press. Points are in the world.
class PointerTarget : public Component {
public:
    bool interactable = true;

    bool IsUsable() const;  // live and interactable, as are all canvas groups above it

    virtual bool TakesTaps() const { return true; }
    // The finger came down on it or on something below it. True: it was caught in motion, and nothing is pressed.
    virtual bool OnTouchWithin() { return false; }

    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnRelease() {}  // also when the press is cancelled
    virtual void OnTap() {}      // released over the target

    virtual bool WantsDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDragBegin(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnDragEnd() {}
    virtual bool OnWheel(float /*notches*/) { return false; }
};
