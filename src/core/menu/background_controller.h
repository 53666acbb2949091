#pragma once

#include "core/singleton.h"

// The veil that dims the game behind a panel.
class BackgroundController : public Singleton<BackgroundController> {
public:
    Ref<SceneObject> backgroundTransform;

    void EnableBackground(bool enabled) { SetShown(backgroundTransform, enabled); }
};
