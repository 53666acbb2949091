#pragma once

#include <span>
#include <string_view>

#include "skills/plane_effect.h"

class Bullet;
class PlaneStatController;

// What the skill families are made of. A family has a base component that does the work (a PlaneSkill), upgrades that
// change its numbers once (SkillUpgrade), and markers: empty PlaneEffects that it looks for when it acts. A card adds
// each with its class's own initial values, to the player's plane or to the duel opponent's, which faces down.

// An angle of `least` to `most` degrees, to a random side.
float AngleToRandomSide(float least, float most);

class PlaneSkill : public PlaneEffect {
protected:
    PlaneStatController& Stats() const;
    float Damage(float factor) const;  // of the plane's damage as it is now
    bool FacesUp() const;
    Quat Heading(float degreesAside = 0) const;

    template <class Marker>
    bool Carries() const {
        return Object().Has<Marker>();
    }

    // A pooled projectile of this plane.
    Bullet& Launch(std::string_view poolTag, Vec3 position, Quat rotation, float damage,
                   std::span<const ComponentType> effects = {}) const;
};

// Fires with every `period`-th volley of the plane's guns.
class VolleySkill : public PlaneSkill {
public:
    int period;

protected:
    explicit VolleySkill(int volleys) : period(volleys) {}

    void OnStarted() override;
    virtual void Fire() = 0;

private:
    void CountVolley();

    int currentShootCount = 0;
};

// Fires every `interval` seconds of game time, whether the plane's guns do or not.
class TimedSkill : public PlaneSkill {
public:
    float interval;

protected:
    explicit TimedSkill(float seconds) : interval(seconds) {}

    virtual void Fire() = 0;

private:
    void Update() override;

    float timer = 0;
};

// Runs `Cycle` from its start on: turns that each begin with the skill's work and say with NextTurnIn when the next
// one is due. Death hides the plane, which ends the routine but not the rhythm: the cycle stands still while the plane
// is down, and a revive first finishes the turn that the death cut off. So what that turn left in the field, which
// lives on through the death, never meets a second set.
class CycleSkill : public PlaneSkill {
protected:
    virtual Routine Cycle() = 0;
    // The rest of a cut-off turn, of which `left` seconds were still to come. By default it only waits.
    virtual Routine GoOn(float left);
    void NextTurnIn(float seconds);

    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine Revived(float left);

    float nextTurn = 0;  // on the game clock
    float turnLeft = 0;  // seconds of the turn, when the plane's death cut it off
    bool started = false;
};

// Changes the plane's first Base once. Without one it does nothing.
//
//     class TwinLasers : public SkillUpgrade<LaserBeam> {
//         void Upgrade(LaserBeam& laser) override { laser.beamCount = 2; }
//     };
template <class Base>
class SkillUpgrade : public PlaneEffect {
    virtual void Upgrade(Base& base) = 0;

    void OnStarted() override {
        if (Ref<Base> base = Get<Base>()) Upgrade(*base);
    }
};
