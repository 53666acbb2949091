#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/math/curve.h"
#include "engine/render/flat_pose.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

// What a particle system emits. Lengths are in the object's local units.
struct ParticleSettings {
    struct Range {
        float min;
        float max;
    };

    Sprite sprite;
    int burst = 0;       // particles at the start
    float rate = 0;      // particles a second
    float duration = 1;  // seconds of emission
    bool loop = false;

    Range lifetime{0.4f, 0.6f};
    Range speed{0, 0};  // negative flies inwards
    Range size{0.1f, 0.1f};
    Range spin{0, 0};  // degrees a second; a spinning particle starts at a random angle

    float direction = 90;  // degrees from local +x
    float spread = 360;
    float radius = 0;  // starts this far out along its direction
    Vec2 area;         // starts anywhere in a box of this size
    Vec2 gravity;
    float drag = 0;
    float stretch = 0;  // above 0 it points along its flight, and is this many times longer than wide

    Curve sizeOverLife;          // empty: constant
    Gradient colorOverLife;      // empty: fades out
    std::vector<Color> palette;  // each particle picks one

    bool additive = true;
    bool worldSpace = true;  // off: particles move with the object
    bool unscaled = false;
    bool playOnEnable = true;
};

// Sparks, smoke and flashes. They are only seen: they never touch the game's random numbers, and cost next to nothing
// while nothing is drawn. Deactivating the object clears them.
class ParticleSystem : public Renderer {
public:
    ParticleSettings settings;

    // These also reach the particle systems on active children.
    void Play();
    void Stop();  // living particles fly on
    void Clear();
    bool IsPlaying() const;

    // One more burst, as though the object stood `shift` away. One object can so show a burst wherever something is
    // hit, however many there are, if its systems only burst.
    void BurstShifted(Vec2 shift);
    bool OnlyBursts() const { return settings.worldSpace && settings.rate == 0 && !settings.loop; }

    void Draw(DrawList& list) override;

private:
    // Where the emitter was at some time.
    struct Pose {
        float time;
        Vec2 origin;
        Vec2 right;
        Vec2 up;
        float scale;
    };
    // One Play. No particle is stored: each follows from the seed, its number and its age.
    struct Emission {
        Pose start;
        float stopTime;
        std::uint32_t seed;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void LateUpdate() override;

    void Begin();
    void WakeLateUpdates();
    void Settle();
    void DropFinished();
    float Now() const;
    bool IsContinuous() const { return settings.loop || settings.rate > 0; }
    float LastBirth(const Emission& emission) const;
    bool IsOver(const Emission& emission) const;
    Pose CurrentPose() const;
    Pose PoseAt(float time) const;
    void DrawParticle(DrawList& list, const Material& look, const Pose& pose, std::uint64_t seed, float age) const;

    std::deque<Emission> emissions;  // oldest first
    std::vector<Pose> history;
    // The object's last pose as the emitter sees it. One object shows a pool's hit sparks, hundreds a frame, from where
    // it stands, so its pose is worked out again only once it has moved.
    mutable std::optional<FlatPose> placed;
    mutable std::uint32_t placedVersion = 0;
    bool unsettled = false;  // the newest emission still follows the object, which is often placed after it is shown
    bool begunByEnabling = false;
    bool lateUpdatesWoken = false;  // asked for since the last pause
};
