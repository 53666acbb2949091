#pragma once

#include <deque>
#include <vector>

#include "engine/scene/scene_object.h"

class Collider;

// Something on the field as the bot saw it: a box with rounded corners, which also makes a disc or a line.
struct Sighting {
    enum class Kind { Target, Hazard, Warning, Pickup };  // a target hurts as well

    Kind kind = Kind::Hazard;
    Vec2 center;
    Vec2 axis{1, 0};
    Vec2 extents;
    float radius = 0;
    Vec2 velocity;
    float gravity = 0;
    bool bounces = false;  // off the side edges
    bool isBoss = false;
    float health = 0;

    Vec2 CenterAfter(float seconds) const;
    float DistanceTo(Vec2 offsetFromCenter) const;
};

// The bot's eyes. It knows what is drawn and how that moves, and learns of it only after a human's reaction time.
// Beams and their warnings are the line renderers on the Danger or Boss sorting layer.
class Sight {
public:
    static constexpr float kReactionTime = 0.2f;

    void Look();
    const std::vector<Sighting>& Noticed() const;
    float Age() const;  // of what is noticed

private:
    struct Glance {
        float time = 0;
        std::vector<Sighting> sightings;
    };
    struct Track {
        Ref<Collider> collider;
        int life = 0;
        Vec2 center;
    };

    Vec2 VelocityOf(const Track& track, float now) const;

    std::deque<Glance> glances;
    std::vector<Track> tracks;  // of the last glance
};
