#pragma once

#include "engine/scene/component.h"

class Brekable;
class EdgeCollider;
class PlanetDome;
class SpriteRenderer;
class Text;

// The defence of a bridge level: every ball that falls onto the planet's dome costs the dome its remaining health, and
// when the dome gives way a black hole swallows the plane.
class DomeBridgeWall : public Component {
public:
    Ref<EdgeCollider> domeCollider;  // laid along the bottom of the screen
    Ref<Text> domeHealthText;
    Ref<SceneObject> domeHealthVisual;
    float domeHealthMultiplier = 100;  // in ball healths of the level
    Ref<SceneObject> bridgeParticle;
    Ref<SceneObject> blackHole;
    Ref<SceneObject> planet;  // with a PolygonCollider, its outline
    Ref<PlanetDome> planetDome;

    float domeHealth = 0;

    // A ball met the dome's edge or the dome itself, whose object is then the point that it shatters away from. The
    // first contact takes the ball out of play, so it costs the dome once.
    void BallContact(Collider& other, Ref<SceneObject> forcePoint);
    void HitBridge(float amount);

private:
    void OnEnabled() override;
    void OnTriggerEnter(Collider& other) override;

    void ShowHealth();
    void Collapse();
    void SwallowPlane();

    bool laid = false;
};

// The dome over the planet. It flashes when a ball breaks on it.
class PlanetDome : public Component {
public:
    Ref<DomeBridgeWall> domeBridgeWall;
    Ref<SpriteRenderer> mat;  // whose hit blend flashes
    float targetValue = 0.9f;
    float duration = 0.1f;

    void Flash();

private:
    void OnTriggerEnter(Collider& other) override;
};
