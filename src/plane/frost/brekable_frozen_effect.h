#pragma once

#include "plane/frost/frozen_effect.h"

class Brekable;

// The freeze of a ball: its ice overlay, and what the frost upgrades add.
class BrekableFrozenEffect : public FrozenEffect {
public:
    void Initiliaze(float frozenTime, Ref<SceneObject> plane) override;
    void ResetValues() override;

private:
    void OnDisabled() override;

    void Freeze(float frozenTime, Ref<SceneObject> plane);
    Routine FreezeAfterSlide(float frozenTime, Ref<SceneObject> plane);
    void ShowIce(bool shown);
    void OnDie();

    Ref<Brekable> brekable;
};
