#include "engine/scene/routine.h"

#include "engine/scene/component.h"
#include "engine/scene/faults.h"
#include "engine/scene/per_launch.h"
#include "engine/scene/running_routine.h"

namespace {

// Sixty frames of 1/60 s must make a second, whatever the rounding.
constexpr double kTimeTolerance = 1e-5;

struct RoutineList {
    std::vector<std::unique_ptr<RunningRoutine>> all;
};

}  // namespace

RoutineHandle RunningRoutine::Start(Component& owner, Routine routine) {
    RunningRoutine& running = *PerLaunch<RoutineList>().all.emplace_back(std::make_unique<RunningRoutine>());
    running.owner = &owner;
    running.ownerType = &typeid(owner);
    running.nextOfOwner = std::exchange(owner.firstRoutine, &running);
    running.Enter(routine);
    running.Run();
    return RoutineHandle(running);
}

void RunningRoutine::StopAllOf(Component& owner) {
    while (owner.firstRoutine) owner.firstRoutine->Stop();
}

void RunningRoutine::ResumeAll(Moment moment) {
    auto& all = PerLaunch<RoutineList>().all;
    // Outside the update only the routines that wait for this very moment are due, and there are thousands of others.
    const bool updating = moment == Moment::Update;
    const Wait::Kind awaited = moment == Moment::PhysicsStep ? Wait::Kind::PhysicsStep : Wait::Kind::EndOfFrame;
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        RunningRoutine& routine = *all[i];
        if (!updating && routine.waitKind != awaited) continue;
        if (routine.IsRunning() && routine.IsDue(moment)) routine.Run();
    }
    if (moment == Moment::EndOfFrame) std::erase_if(all, [](const auto& routine) { return !routine->IsRunning(); });
}

RunningRoutine::~RunningRoutine() {
    DestroyFrames();
}

void RunningRoutine::Stop() {
    if (!owner) return;
    RunningRoutine** link = &owner->firstRoutine;
    while (*link != this) link = &(*link)->nextOfOwner;
    *link = nextOfOwner;
    owner = nullptr;
    // Stopped from inside itself, it still runs on to its next wait; Run cleans up then.
    if (waiting) DestroyFrames();
}

void RunningRoutine::Enter(Routine& routine) {
    frames.push_back(std::exchange(routine.frame, {}));
    frames.back().promise().running = this;
}

void RunningRoutine::WaitFor(Wait newWait) {
    waitKind = newWait.kind;
    remaining = newWait.amount;
    waitFrame = Time::Frame();
    waiting = true;
}

bool RunningRoutine::IsDue(Moment moment) {
    if (waitKind == Wait::Kind::EndOfFrame) return moment == Moment::EndOfFrame;
    if (waitKind == Wait::Kind::PhysicsStep) return moment == Moment::PhysicsStep;
    if (moment != Moment::Update || waitFrame == Time::Frame()) return false;

    if (waitKind == Wait::Kind::Until) {
        waiting = false;  // the test may stop this routine, and lives in its frame
        bool met = false;
        try {
            met = condition();
        } catch (...) {
            Faults::ReportCurrent(*ownerType);
            Stop();
        }
        waiting = true;
        return met && IsRunning();
    }
    remaining -= waitKind == Wait::Kind::Seconds    ? Time::Delta()
                 : waitKind == Wait::Kind::Realtime ? Time::UnscaledDelta()
                                                    : 1;
    return !(remaining > kTimeTolerance);
}

void RunningRoutine::Run() {
    waiting = false;
    while (IsRunning() && !waiting) {
        frames.back().resume();
        if (!frames.back().done()) continue;
        frames.back().destroy();
        frames.pop_back();
        if (frames.empty()) Stop();
    }
    if (!IsRunning()) DestroyFrames();
}

void RunningRoutine::DestroyFrames() {
    for (; !frames.empty(); frames.pop_back()) frames.back().destroy();
}

void Routine::promise_type::unhandled_exception() {
    Faults::ReportCurrent(*running->ownerType);
    running->Stop();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    running->WaitFor(wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
    running->Enter(inner);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
    return WaitFor([other] { return !other; });
}

std::suspend_always Routine::promise_type::await_transform(const Tween& tween) {
    return WaitFor([tween] { return !tween; });
}

std::suspend_always Routine::promise_type::WaitFor(std::function<bool()> test) {
    running->condition = std::move(test);
    running->WaitFor({Wait::Kind::Until});
    return {};
}

RoutineHandle::operator bool() const {
    return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
    if (running) running->Stop();
}
