#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/signal.h"

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InQuint, OutQuint,
    InExpo, OutExpo, InCirc, OutCirc,
    InBack, OutBack, InOutBack,
    OutElastic, OutBounce,
};
// clang-format on

inline constexpr float kBackOvershoot = 1.70158f;  // how far the back eases swing past their ends, by default

float Eased(Ease ease, float t, float overshoot = kBackOvershoot);

enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

// A handle to a tween, a sequence or a delayed call (see tweens.h). It tests true until that has completed or been
// killed; every operation on an ended or empty one does nothing. Settings are chained right after the creation.
class Tween {
public:
    Tween() = default;
    Tween(std::uint32_t slot, std::uint32_t generation) : slot(slot), generation(generation) {}

    explicit operator bool() const;

    Tween SetEase(Ease ease) const;                   // the default is OutQuad; for a sequence, Linear
    Tween SetEase(Ease ease, float overshoot) const;  // for the back eases
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween SetId(std::string_view id) const;
    Tween Unscaled(bool unscaled = true) const;  // also runs while the game is paused
    Tween Relative() const;                      // the end value is added to the start value
    Tween SpeedBased() const;                    // the duration is a speed, in units a second

    // A callback is skipped once its owner is gone. Setting one again replaces it.
    Tween OnStart(const Tracked* owner, Action callback) const;
    Tween OnUpdate(const Tracked* owner, Action callback) const;
    Tween OnLoop(const Tracked* owner, Action callback) const;
    Tween OnComplete(const Tracked* owner, Action callback) const;

    // For a sequence. It takes the given tween over; a step whose target is gone is passed over.
    Tween Append(Tween step) const;
    Tween Join(Tween step) const;  // starts together with the step appended last
    Tween Insert(float atSeconds, Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action callback) const;

    void Kill() const;
    void Complete() const;  // jumps to the end and runs OnComplete; an endless tween is only killed
    void Pause() const;
    void Resume() const;

private:
    friend class TweenRunner;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};
