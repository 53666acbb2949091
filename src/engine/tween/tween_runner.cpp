/*
 * Plays tweens by turning passed time into a loop and a fraction of it, and applying the eased
 * result. Advance moves the tweens that run by themselves, Seek finds the loop and runs the
 * callbacks, and Show either applies a motion or hands a position to ShowSteps, which seeks the
 * nested steps in turn. Ending a tween sets its generation to 0 at once, but its state is reset
 * only by ReleaseEnded after the pass, so references held across callbacks stay valid.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <limits>

#include "engine/math/numbers.h"
#include "engine/scene/faults.h"
#include "engine/scene/per_launch.h"

namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

// Counts on across launches, so that a handle from an earlier one stays dead.
std::uint32_t lastGeneration = 0;

void Run(TweenState::Callback& callback) {
    if (!callback.call || callback.owner.IsGone()) return;
    Action call = std::exchange(callback.call, nullptr);  // it may replace itself
    Faults::Guard(callback.owner.Type(), call);
    // Put back for the next run, unless the call has set a new one, which then stays.
    if (!callback.call) callback.call = std::move(call);
}

bool RunsBackwards(const TweenState& state) {
    return state.loopType == Loop::Yoyo && state.loop % 2 == 1;
}

// Turns the speed that stands in the duration into a time.
void ApplySpeed(TweenState& state, float distance) {
    // Clearing the flag makes the change happen once, though Nest and Begin may both get here: 10
    // units at speed 5 become 2 s and are then left alone.
    if (!std::exchange(state.speedBased, false)) return;
    state.duration = state.duration > 0 ? distance / state.duration : 0;
}

}  // namespace

double TweenState::Length() const {
    return loops == kForever ? kEndless : duration * loops;
}

TweenRunner& TweenRunner::Instance() {
    return PerLaunch<TweenRunner>();
}

Tween TweenRunner::Add(TweenState::Kind kind, const Tracked* target, float duration,
                       std::unique_ptr<TweenMotion> motion) {
    if (unused.empty()) {
        unused.push_back(Count(states));
        states.push_back(std::make_unique<TweenState>());
    }
    const std::uint32_t slot = unused.back();
    unused.pop_back();
    used.push_back(slot);

    TweenState& state = *states[slot];
    // 0 marks an ended state, so the counter passes over it when it wraps.
    if (++lastGeneration == 0) ++lastGeneration;
    state.generation = lastGeneration;
    state.kind = kind;
    state.target = target;
    state.duration = std::max(0.0f, duration);
    state.motion = std::move(motion);
    return {slot, state.generation};
}

TweenState* TweenRunner::Find(Tween tween) {
    if (tween.generation == 0 || tween.slot >= states.size()) return nullptr;
    TweenState& state = *states[tween.slot];
    return state.generation == tween.generation && !state.target.IsGone() ? &state : nullptr;
}

void TweenRunner::Nest(TweenState& sequence, double at, Tween step) {
    TweenState* state = Find(step);
    if (!state || state->nested || state == &sequence || sequence.kind != TweenState::Kind::Sequence) return;
    state->nested = true;
    // The length is needed now to place the step, so the motion measures its distance early; Begin
    // reads the start value again when the step plays.
    if (state->speedBased && state->motion) ApplySpeed(*state, state->motion->Begin(state->relative));

    const double start = at + state->delay;
    const double end = start + state->Length();
    // Steps with equal starts keep the order they were added in. One placed at 2 with a delay of
    // 0.5 and two loops of 1 s runs from 2.5 to 4.5.
    const auto place = std::ranges::upper_bound(sequence.steps, start, {}, &TweenState::Step::start);
    sequence.steps.insert(place, {step, start, end});
    sequence.duration = std::max(sequence.duration, end);
}

void TweenRunner::Advance(float scaledDelta, float unscaledDelta) {
    ForEach([&](TweenState& state) {
        if (state.target.IsGone()) return End(state);
        const float delta = state.unscaled ? unscaledDelta : scaledDelta;
        if (state.paused || delta <= 0) return;
        state.elapsed += delta;
        if (state.elapsed >= state.delay) Seek(state, state.elapsed - state.delay, Callbacks::Run);
    });
    ReleaseEnded();
}

void TweenRunner::Complete(TweenState& state) {
    if (state.nested) return;
    if (state.target.IsGone() || state.Length() == kEndless) return End(state);
    Seek(state, kEndless, Callbacks::Run);
}

void TweenRunner::End(TweenState& state) {
    state.generation = 0;
    for (const TweenState::Step& step : state.steps) {
        TweenState& inner = *states[step.tween.slot];
        // The slot may have gone to another tween since, which the generation tells.
        if (inner.generation == step.tween.generation) End(inner);
    }
}

void TweenRunner::Begin(TweenState& state) {
    state.started = true;
    // Runs before the motion reads its start value, so a move made here counts. It may also end
    // the tween.
    Run(state.onStart);
    if (!state.motion || state.Ended()) return;
    try {
        ApplySpeed(state, state.motion->Begin(state.relative));
    } catch (...) {
        Faults::ReportCurrent(state.target.Type());
        End(state);
    }
}

void TweenRunner::Seek(TweenState& state, double time, Callbacks callbacks) {
    if (!state.started) Begin(state);
    if (state.Ended()) return;

    const bool finished = time >= state.Length();
    // With 3 loops of 2 s, time 5 gives 2.5, half way through loop 2. Time 6 would give loop 3, so
    // a finished tween is held at loop 2 with fraction 1.
    const double loopsDone = finished ? state.loops : state.duration > 0 ? time / state.duration : 0;
    const int loop = finished ? state.loops - 1 : FloorToInt(loopsDone);
    const bool looped = loop > state.loop;
    // A sequence plays each loop out, so that a long frame passes over none of its steps.
    while (state.kind == TweenState::Kind::Sequence && state.loop < loop && !state.Ended()) {
        Show(state, 1, callbacks);
        // Back to before all steps, so that the next loop plays them anew; a Yoyo loop instead
        // runs back from the end.
        if (state.loopType != Loop::Yoyo) ShowSteps(state, -1, Callbacks::Skip);
        ++state.loop;
    }
    if (state.Ended()) return;
    state.loop = loop;
    Show(state, static_cast<float>(loopsDone - loop), callbacks);
    if (callbacks == Callbacks::Skip) return;

    if (!state.Ended()) Run(state.onUpdate);
    if (!state.Ended() && (looped || finished)) Run(state.onLoop);
    if (state.Ended() || !finished) return;
    // Ended first, so the handle already tests false in onComplete. A nested step lives on, as its
    // sequence may play it again.
    if (!state.nested) End(state);
    Run(state.onComplete);
}

void TweenRunner::Show(TweenState& state, float fraction, Callbacks callbacks) {
    const float progress = Eased(state.ease, RunsBackwards(state) ? 1 - fraction : fraction, state.overshoot);
    if (state.kind == TweenState::Kind::Sequence) {
        // With an endless step there is no fraction to speak of.
        const double endlessPosition = state.elapsed - state.delay;
        ShowSteps(state, state.duration == kEndless ? endlessPosition : progress * state.duration, callbacks);
    } else if (state.motion) {
        try {
            state.motion->Apply(state.loopType == Loop::Incremental ? state.loop + progress : progress);
        } catch (...) {
            Faults::ReportCurrent(state.target.Type());
            End(state);  // or it would fail again in every frame
        }
    }
}

void TweenRunner::ShowSteps(TweenState& sequence, double position, Callbacks callbacks) {
    const bool backwards = position < std::exchange(sequence.position, position);
    for (int i = 0, count = Count(sequence.steps); i < count && !sequence.Ended(); ++i) {
        // Going backwards, the last step is undone first, so that where several change one value
        // the earliest start value is what remains.
        TweenState::Step& step = sequence.steps[backwards ? count - 1 - i : i];
        // For a step from 2.5 to 4.5, position 3 gives 0.5, 5 gives the end and 1 gives -1, not
        // reached.
        const double time = position >= step.end ? kEndless : position < step.start ? -1 : position - step.start;
        // A step that stays finished or unreached is left alone and does not overwrite what others
        // show.
        if (time == std::exchange(step.shown, time)) continue;
        TweenState* state = Find(step.tween);
        if (!state) continue;
        state->elapsed = state->delay + time;
        if (time >= 0) {
            Seek(*state, time, backwards ? Callbacks::Skip : callbacks);
        } else if (state->kind == TweenState::Kind::Sequence) {
            state->loop = 0;
            ShowSteps(*state, -1, Callbacks::Skip);
        } else {
            // Without this, a step rewound from an odd Yoyo loop would show its end, not its
            // start.
            state->loop = 0;
            Show(*state, 0, Callbacks::Skip);
        }
    }
}

void TweenRunner::ReleaseEnded() {
    std::erase_if(used, [&](std::uint32_t slot) {
        if (!states[slot]->Ended()) return false;
        *states[slot] = {};
        unused.push_back(slot);
        return true;
    });
}
