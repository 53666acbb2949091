#pragma once

#include "engine/scene/component.h"

// Something that a bullet does when it hits. It sits on the bullet's object.
class BulletEffect : public Component {
public:
    static constexpr int kAlwaysRuns = -1;

    // Whether it lasts for one flight only.
    virtual bool DestroyWhenOriginDestroy() const { return true; }
    // Of the effects with a rank, only the lowest runs; it decides the bullet's fate.
    virtual int SortingOrder() const { return kAlwaysRuns; }
    virtual void Execute(SceneObject& hitObject, bool isKilled, Ref<SceneObject> planeTransform) = 0;
};
