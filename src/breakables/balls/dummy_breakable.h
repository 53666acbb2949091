#pragma once

#include "breakables/balls/brekable.h"

// A ball that only shatters: it does not split, and gives nothing.
class DummyBreakable : public Brekable {
public:
    bool Hit(float damage, Ref<SceneObject> sender) override;
    void Die(Ref<SceneObject> sender) override;
};
