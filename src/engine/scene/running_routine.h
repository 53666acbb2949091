#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/routine.h"

class Component;

// A started routine: the stack of coroutines that await each other, and what the innermost one waits for.
class RunningRoutine : public Tracked {
public:
    // The places in a frame at which routines go on.
    enum class Moment { PhysicsStep, Update, EndOfFrame };

    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAllOf(Component& owner);
    static void ResumeAll(Moment moment);

    ~RunningRoutine() override;

    bool IsRunning() const { return owner != nullptr; }
    void Stop();

private:
    friend struct Routine::promise_type;

    void Enter(Routine& routine);
    void WaitFor(Wait newWait);
    bool IsDue(Moment moment);
    void Run();
    void DestroyFrames();

    Component* owner = nullptr;
    const std::type_info* ownerType = nullptr;
    RunningRoutine* nextOfOwner = nullptr;
    std::vector<Routine::Frame> frames;

    Wait::Kind waitKind = Wait::Kind::Frames;
    double remaining = 0;
    std::function<bool()> condition;
    std::int64_t waitFrame = 0;
    bool waiting = false;
};
