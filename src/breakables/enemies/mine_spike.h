#pragma once

#include "engine/scene/component.h"

// The mine enemy. It has no behaviour of its own: its spikes do the harm.
class MineCustomEnemy : public Component {};

// A spike that a mine enemy shoots out when its trigger starts it. It flies straight, takes a share of each ball's
// health once, and is gone far off the screen. The game has no mine enemy in its levels yet.
class MineSpike : public Component {
public:
    float bulletSpeed = 4;
    float damagePercente = 0.1f;  // of a ball's full health

    void Initiliaze();

private:
    void OnCreated() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    std::vector<Ref<Collider>> hitcolliders;
    bool moveEnabled = false;
};
