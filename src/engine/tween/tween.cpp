/*
 * Carries out what is asked of a handle by looking its state up in TweenRunner and changing it
 * there. A handle owns nothing, so copies act on the same tween, and a chain on an ended one runs
 * through without effect. The sequence calls work with two numbers, the duration and the start of
 * the step appended last, and leave the placing to TweenRunner::Nest.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/tween_runner.h"
#include "engine/tween/tweens.h"

namespace {

template <class Change>
Tween With(Tween tween, Change change) {
    if (TweenState* state = TweenRunner::Instance().Find(tween)) change(*state);
    return tween;
}

// type_identity_t keeps the value out of deduction, so its type comes from the member alone and a
// braced list can fill a Callback.
template <class Value>
Tween Set(Tween tween, Value TweenState::*setting, std::type_identity_t<Value> value) {
    return With(tween, [&](TweenState& state) { state.*setting = std::move(value); });
}

}  // namespace

Tween::operator bool() const {
    return generation != 0 && TweenRunner::Instance().Find(*this);
}

Tween Tween::SetEase(Ease ease) const {
    return Set(*this, &TweenState::ease, ease);
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return With(*this, [&](TweenState& state) {
        state.ease = ease;
        state.overshoot = overshoot;
    });
}

Tween Tween::SetDelay(float seconds) const {
    return Set(*this, &TweenState::delay, std::max(0.0f, seconds));
}

// Any negative count means forever, and 0 becomes 1.
Tween Tween::SetLoops(int count, Loop loop) const {
    Set(*this, &TweenState::loops, count < 0 ? kForever : std::max(count, 1));
    return Set(*this, &TweenState::loopType, loop);
}

Tween Tween::SetId(std::string_view id) const {
    return Set(*this, &TweenState::id, std::string(id));
}

Tween Tween::Unscaled(bool unscaled) const {
    return Set(*this, &TweenState::unscaled, unscaled);
}

Tween Tween::Relative() const {
    return Set(*this, &TweenState::relative, true);
}

Tween Tween::SpeedBased() const {
    return Set(*this, &TweenState::speedBased, true);
}

Tween Tween::OnStart(const Tracked* owner, Action callback) const {
    return Set(*this, &TweenState::onStart, {owner, std::move(callback)});
}

Tween Tween::OnUpdate(const Tracked* owner, Action callback) const {
    return Set(*this, &TweenState::onUpdate, {owner, std::move(callback)});
}

Tween Tween::OnLoop(const Tracked* owner, Action callback) const {
    return Set(*this, &TweenState::onLoop, {owner, std::move(callback)});
}

Tween Tween::OnComplete(const Tracked* owner, Action callback) const {
    return Set(*this, &TweenState::onComplete, {owner, std::move(callback)});
}

Tween Tween::Append(Tween step) const {
    // Steps of 2 s and 1 s appended to an empty sequence start at 0 and 2. A Join then starts at 2
    // as well, and if it lasts 4 s the next Append starts at 6.
    With(*this, [](TweenState& sequence) { sequence.lastAppendedAt = sequence.duration; });
    return Join(step);
}

Tween Tween::Join(Tween step) const {
    return With(*this,
                [&](TweenState& sequence) { TweenRunner::Instance().Nest(sequence, sequence.lastAppendedAt, step); });
}

Tween Tween::Insert(float atSeconds, Tween step) const {
    return With(*this,
                [&](TweenState& sequence) { TweenRunner::Instance().Nest(sequence, std::max(0.0f, atSeconds), step); });
}

Tween Tween::AppendInterval(float seconds) const {
    return With(*this, [&](TweenState& sequence) {
        sequence.lastAppendedAt = sequence.duration;
        sequence.duration += std::max(0.0f, seconds);
    });
}

Tween Tween::AppendCallback(Action callback) const {
    // The call becomes a step of zero length, owned by the sequence's target. Adding it may grow
    // the runner's list, but the sequence reference holds because each state has its own
    // allocation.
    return With(*this,
                [&](TweenState& sequence) { Append(Tweens::Delay(sequence.target.Get(), 0, std::move(callback))); });
}

// Runs no callback, and the value stays where it was last shown.
void Tween::Kill() const {
    With(*this, [](TweenState& state) { TweenRunner::Instance().End(state); });
}

void Tween::Complete() const {
    With(*this, [](TweenState& state) { TweenRunner::Instance().Complete(state); });
}

void Tween::Pause() const {
    Set(*this, &TweenState::paused, true);
}

void Tween::Resume() const {
    Set(*this, &TweenState::paused, false);
}
