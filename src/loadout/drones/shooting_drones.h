#pragma once

#include <optional>

#include "engine/scene/component_type.h"
#include "loadout/drones/drone.h"
#include "plane/bullets/bullet.h"

// The two drones that shoot on their cooldown: a fan of pushing shells, or one or two shots that pierce everything.
class ShotgunDrone : public Drone {
public:
    int bulletCount = 0;
    float forceValue = 0;
    Ref<SceneObject> firePoint;

protected:
    Routine BehaviourRoutine() override;
    void GetCurrentData(int level) override;
};

class SniperDrone : public Drone {
public:
    Ref<SceneObject> firePoint;
    int bulletCount = 0;
    std::optional<ComponentType> infinitePiercingBulletEffect;

protected:
    Routine BehaviourRoutine() override;
    void GetCurrentData(int level) override;
};

// A shell: it pushes what it hits away.
class ShotgunBullet : public Bullet {
public:
    static constexpr const char* kPoolTag = "ShotgunBullet";

    float pushForce = 0;

    void Hit(Collider& other) override;
};

// What the drones and their demonstrations fire. `keepFlying` lets a bullet fly past the range limit.
struct DroneShot {
    float damage = 0;
    Ref<SceneObject> owner;
    bool keepFlying = false;
    float scale = 1;
};
void FireShotgunFan(const SceneObject& firePoint, int bulletCount, float force, const DroneShot& shot);
void FireSniperShots(const SceneObject& firePoint, int bulletCount, const std::optional<ComponentType>& piercing,
                     const DroneShot& shot);

// Acts every time a timer passes the cooldown, which it reads anew every frame.
template <class Act, class CoolDown>
Routine EveryCoolDown(Act act, CoolDown coolDown, float timer = 0) {
    for (;;) {
        timer += Time::Delta();
        if (timer > coolDown()) {
            act();
            timer = 0;
        }
        co_await NextFrame();
    }
}
