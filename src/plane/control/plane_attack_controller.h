/*
 * Declares the component that turns a plane's trigger and stats into volleys; the stat getters
 * read PlaneStatController at each call, so a changed stat counts from the next volley on.
 */
#pragma once

#include <optional>

#include "engine/scene/component.h"

class PlaneAttackInputController;
class PlaneSkin;
class PlaneStatController;

// Fires fans of bullets while the plane's trigger is held.
class PlaneAttackController : public Component {
public:
    Ref<SceneObject> projectilePoint;
    std::vector<ComponentType> bulletEffectPrefabs;  // every bullet carries an effect of each class
    std::optional<ComponentType> clusterBulletEffectPrefab;
    Signal<> OnShot;
    int firedBulletCount = 0;  // volleys

    float Damage() const;
    float FireRate() const;
    int ProjectileCount() const;
    float BulletSpeedMultiplier() const;
    float BulletSizeMultiplier() const;

    // Fires one volley at once, without touching the timer or firedBulletCount.
    void BulletSpawn();
    void ChangeSkin(PlaneSkin& skin);

private:
    void OnCreated() override;
    void OnStarted() override;
    void Update() override;

    // The stats of one volley, shared by all its bullets.
    struct Volley {
        int size;
        float damage;
        float speedMultiplier;
        float sizeMultiplier;
    };

    void FireBullet(Vec3 position, Quat rotation, const Volley& volley);
    void ReportVolleys();

    // The part of a shot still to wait; starting at 1 makes the first volley wait a full interval.
    float fireTime = 1;
    Ref<PlaneStatController> planeStatController;
    Ref<PlaneAttackInputController> planeAttackInputController;
};
