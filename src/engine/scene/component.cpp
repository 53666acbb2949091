/*
 * Passes a component's requests on to the world, its routines and the tweens. The callbacks here
 * run only for a class that doesn't override them, and tell the world to stop calling.
 */
#include "engine/scene/component.h"

#include "engine/scene/running_routine.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

void Component::SetEnabled(bool enable) {
    // The new value is stored before the world looks at it, and setting the same value again does
    // nothing.
    if (std::exchange(switchedOn, enable) != enable) World::Current().Refresh(*this);
}

void Component::Remove() {
    // However often it is called, the world hears of it once.
    if (!std::exchange(doomed, true)) World::Current().Doom(*this);
}

RoutineHandle Component::Start(Routine routine) {
    // On an inactive object the routine is dropped and the caller gets an empty handle.
    return Object().ActiveInHierarchy() ? RunningRoutine::Start(*this, std::move(routine)) : RoutineHandle();
}

void Component::StopAllRoutines() {
    RunningRoutine::StopAllOf(*this);
}

Tween Component::After(float seconds, Action call) {
    // The component goes along as the owner, which ties the delay to its life.
    return Tweens::Delay(this, seconds, std::move(call));
}

Tween Component::AfterRealtime(float seconds, Action call) {
    return After(seconds, std::move(call)).Unscaled();
}

// An override must not call this version, or it would lose its own updates. The same holds for the
// other phases and contacts below.
void Component::FixedUpdate() {
    World::Current().SkipPhase(*this, kFixedUpdate);
}

void Component::Update() {
    World::Current().SkipPhase(*this, kUpdate);
}

void Component::LateUpdate() {
    World::Current().SkipPhase(*this, kLateUpdate);
}

void Component::OnTriggerEnter(Collider& /*other*/) {
    World::Current().SkipContact(*this, kTriggerEnter);
}

void Component::OnTriggerExit(Collider& /*other*/) {
    World::Current().SkipContact(*this, kTriggerExit);
}

void Component::OnCollisionEnter(const Collision& /*collision*/) {
    World::Current().SkipContact(*this, kCollisionEnter);
}

void Component::PauseLateUpdates() {
    World::Current().Pause(*this, kLateUpdate);
}

void Component::ResumeLateUpdates() {
    World::Current().Resume(*this, kLateUpdate);
}
