#pragma once

#include "engine/scene/component.h"

class Body;

// Makes the body on its object slow and heavy for a while, and then removes itself.
class FrozenEffect : public Component {
public:
    virtual void Initiliaze(float frozenTime, Ref<SceneObject> plane);
    virtual void ResetValues();

protected:
    void OnCreated() override;
    void OnDisabled() override;

    Ref<Body> rb;
    Ref<SceneObject> planeTransform;  // the plane whose bullet did this

private:
    Routine ThawAfter(float seconds);

    bool isFrozen = false;
    float originalGravityScale = 0;
};
