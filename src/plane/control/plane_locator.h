#pragma once

#include "core/singleton.h"

class PlaneController;
class PlaneStatController;

// Knows both planes, and shares the screen between them when a run starts.
class PlaneLocator : public Singleton<PlaneLocator> {
public:
    Ref<SceneObject> playerPlaneTransform;
    Ref<SceneObject> enemyPlaneTransform;
    Ref<PlaneStatController> playerStatController;
    Ref<PlaneStatController> enemyStatController;
    Ref<PlaneController> playerPlaneController;
    Ref<PlaneController> enemyPlaneController;

private:
    void OnCreated() override;
    void OnStarted() override;
    void ShareOutScreen();
};
