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
    // Hundreds start and end every frame; their memory is kept for the next ones.
    static void* operator new(std::size_t size);
    static void operator delete(void* routine, std::size_t size);
    static void StopAllOf(Component& owner);
    static void ResumeAll(Moment moment);
    // How many routines were started in this launch. Routines that start in turn, with none between them, also
    // resume in turn when they are due together.
    static std::uint64_t StartedCount();

    ~RunningRoutine() override;

    bool IsRunning() const { return owner != nullptr; }
    void Stop();

private:
    friend struct Routine::promise_type;
    struct Lists;

    void Enter(Routine& routine);
    void WaitFor(Wait newWait);
    bool IsDue();
    void Run();
    void DestroyFrames();

    Component* owner = nullptr;
    const std::type_info* ownerType = nullptr;
    RunningRoutine* nextOfOwner = nullptr;
    // The coroutines that await each other, the innermost last. Few nest more than a couple deep.
    class FrameStack {
    public:
        void push_back(Routine::Frame frame) {
            if (count < kKept) {
                kept[count] = frame;
            } else {
                deeper.push_back(frame);
            }
            ++count;
        }
        Routine::Frame& back() { return count <= kKept ? kept[count - 1] : deeper.back(); }
        void pop_back() {
            if (count > kKept) deeper.pop_back();
            --count;
        }
        bool empty() const { return count == 0; }

    private:
        static constexpr int kKept = 3;
        Routine::Frame kept[kKept];
        std::vector<Routine::Frame> deeper;
        int count = 0;
    };
    FrameStack frames;

    Wait::Kind waitKind = Wait::Kind::Frames;
    double remaining = 0;
    std::function<bool()> condition;
    std::int64_t waitFrame = 0;
    double waitBegan = 0;  // the clock of a timed wait, at the update of waitFrame
    bool waiting = false;

    // The book-keeping of the lists of waiting routines.
    std::uint64_t sequence = 0;  // the order of starting, which is the order of resuming
    std::size_t place = 0;       // in the list of all routines, which owns them
    bool listed = false;         // on a list of waiting routines, perhaps stopped since
    bool timed = false;          // on the list of timed waits
};
