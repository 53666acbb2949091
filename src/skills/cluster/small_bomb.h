#pragma once

#include <optional>

#include "skills/plane_skill.h"

// A cluster bomb with every tenth volley.
class SmallBomb : public VolleySkill {
public:
    SmallBomb() : VolleySkill(10) {}

private:
    void OnStarted() override;
    void Fire() override;

    std::optional<ComponentType> clusterBulletEffect;
};

// These only mark the plane. SmallBomb looks for the first two, every ClusterBullet for the others.
class ClusterRain : public PlaneEffect {};                  // a second bomb, aside
class ClusterExplosionPlaneEffect : public PlaneEffect {};  // bombs burst into three
class BiggerCluster : public PlaneEffect {};                // bigger bombs, twice the damage
class RepeatableClusters : public PlaneEffect {};           // a hit may send another bomb
