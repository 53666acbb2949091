#pragma once

#include "skills/plane_skill.h"

class PlaneHealthController;

// More damage for every heart the plane has left.
class HeartDamage : public PlaneSkill {
protected:
    explicit HeartDamage(float perHeart) : factor(perHeart) {}
    void FollowHearts();
    void StopFollowing();

private:
    void ApplyHearts(int hearts);

    float factor;
};

class AngerPoint : public HeartDamage {
public:
    AngerPoint() : HeartDamage(0.1f) {}
    void DestroyAngerPoint();

private:
    void OnCreated() override { FollowHearts(); }
};

// A stronger AngerPoint that takes its place, with a heart back at least every thirty seconds.
class TitansResillience : public HeartDamage {
public:
    static constexpr float regenareTime = 30;

    TitansResillience() : HeartDamage(0.15f) {}

private:
    void OnCreated() override;
};

// A bigger plane.
class Giant : public PlaneSkill {
    void OnStarted() override;
};

// A heart back at least every sixty seconds.
class Regeneration : public PlaneSkill {
public:
    static constexpr float regenareTime = 60;

private:
    void OnStarted() override;
};

// Counts destroyed balls, and asks for a special one every fiftieth. Nothing feeds it yet: its card's stats do the
// work.
class SpecialMachine : public PlaneSkill {
public:
    void BrekableOnDeath();

private:
    int brekableDeathCount = 0;
};

// A heart back at least every `seconds`: a quicker regeneration already set stays.
void RegenerateAtLeastEvery(PlaneHealthController& health, float seconds);
