#pragma once

#include <vector>

#include "engine/ui/pointer_target.h"

// The button at the foot of the road, which starts the current level.
class PlayButton : public PointerTarget {
public:
    Ref<SceneObject> face;
    float pressedY = 0;                                // the face's local height while it is held down
    std::vector<Ref<SceneObject>> blockersTransforms;  // while one is active, the button ignores the finger

    bool IsUnderPointer() const;
    bool IsPointerOverUI() const;  // other than the road's own

private:
    void OnStarted() override;
    void Update() override;
    bool IsBlocked() const;
    void SetPressed(bool pressed);

    float defaultY = 0;
    bool isPressed = false;
};
