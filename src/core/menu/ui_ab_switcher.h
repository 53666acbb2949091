#pragma once

#include "engine/scene/component.h"

// Of two designs, shows the one that won: the second.
class UIABSwitcher : public Component {
public:
    Ref<SceneObject> visual1;
    Ref<SceneObject> visual2;

private:
    void OnStarted() override {
        SetShown(visual1, false);
        SetShown(visual2, true);
    }
};
