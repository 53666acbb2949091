#pragma once

#include <vector>

#include "engine/scene/component.h"

class BloomVolume;
class Brekable;
class FeedbackPlayer;
class Text;

// The plane of a demonstration: it fires volleys of real bullets on its own, counts the balls that touch it, and
// catches ultimate pickups. It never dies.
class PlaneAttackSample : public Component {
public:
    float damage = 2;
    float fireRate = 2;  // volleys a second
    Ref<SceneObject> startTransform;
    int projectileCount = 3;
    Ref<FeedbackPlayer> takeDamageFeedback;
    Ref<BloomVolume> postProcessVolume;
    int health = 100;
    Ref<Text> healthText;
    Signal<> onUltimateTake;

private:
    void OnCreated() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    Routine FireRoutine();
    void Fire();
};

// Keeps dropping dummy balls for a demonstration to shoot at, and takes them all away when it stops.
class FeatureShownBreakableSpawner : public Component {
public:
    static constexpr float kDummyLifetime = 10;

    float spawnRate = 2;
    Template dummyBrekable;  // a ball that gives nothing and has no pool
    Ref<SceneObject> spawnPos;
    float health = 20;
    bool randomX = true;
    int spawnCount = 2;
    bool randomTimeShift = true;
    float randomXAmount = 0;
    Vec3 lastSpawnPos;
    std::vector<Ref<SceneObject>> createdBreakables;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    Routine SpawnRoutine();
    void SpawnOne();
    Vec3 Candidate() const;
};
