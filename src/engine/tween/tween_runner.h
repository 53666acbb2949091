#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"

// What a tween changes.
class TweenMotion {
public:
    virtual ~TweenMotion() = default;

    // Reads the start value, and returns how far it is to the end.
    virtual float Begin(bool relative) = 0;
    // 0 is the start and 1 the end; an ease or an incremental loop may go beyond them.
    virtual void Apply(float progress) = 0;
};

// An owner that may be left out. Without one, nothing is ever dropped.
class TweenOwner {
public:
    TweenOwner(const Tracked* owner = nullptr) : owner(owner), named(owner != nullptr) {}

    const Tracked* Get() const { return owner.Get(); }
    bool IsGone() const { return named && !owner; }
    const std::type_info& Type() const { return owner ? typeid(*owner) : typeid(Tween); }

private:
    Ref<const Tracked> owner;
    bool named;
};

// Everything behind a Tween handle.
struct TweenState {
    enum class Kind { Motion, Sequence, DelayedCall };

    struct Callback {
        TweenOwner owner;
        Action call;
    };

    struct Step {
        Tween tween;
        double start;
        double end;
        double shown = -1;  // the step's own time as last played; negative before it is reached
    };

    bool Ended() const { return generation == 0; }
    double Length() const;  // of all loops, without the delay

    std::uint32_t generation = 0;
    Kind kind = Kind::Motion;
    TweenOwner target;
    std::unique_ptr<TweenMotion> motion;
    std::string id;

    double duration = 0;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    float overshoot = kBackOvershoot;
    int loops = 1;
    Loop loopType = Loop::Restart;
    bool unscaled = false;
    bool relative = false;
    bool speedBased = false;
    Callback onStart, onUpdate, onLoop, onComplete;

    std::vector<Step> steps;  // by start
    double lastAppendedAt = 0;

    double elapsed = 0;
    double position = 0;  // within the current loop of a sequence
    int loop = 0;
    bool started = false;
    bool paused = false;
    bool nested = false;  // a sequence plays it
};

// Keeps and plays all tweens. One that ends stays in memory until the next Advance is over, so a callback may end any
// tween, also its own.
class TweenRunner {
public:
    static TweenRunner& Instance();

    Tween Add(TweenState::Kind kind, const Tracked* target, float duration, std::unique_ptr<TweenMotion> motion = {});
    TweenState* Find(Tween tween);
    void Nest(TweenState& sequence, double at, Tween step);

    void Advance(float scaledDelta, float unscaledDelta);
    void Complete(TweenState& state);
    void End(TweenState& state);

    // Visits the tweens that run by themselves, but none that `visit` makes.
    template <class Visit>
    void ForEach(Visit visit) {
        for (std::size_t i = 0, count = used.size(); i < count; ++i) {
            TweenState& state = *states[used[i]];
            if (!state.Ended() && !state.nested) visit(state);
        }
    }

private:
    enum class Callbacks { Run, Skip };

    void Begin(TweenState& state);
    void Seek(TweenState& state, double time, Callbacks callbacks);
    void Show(TweenState& state, float fraction, Callbacks callbacks);
    void ShowSteps(TweenState& sequence, double position, Callbacks callbacks);
    void ReleaseEnded();

    std::vector<std::unique_ptr<TweenState>> states;
    std::vector<std::uint32_t> used;  // oldest first
    std::vector<std::uint32_t> unused;
};
