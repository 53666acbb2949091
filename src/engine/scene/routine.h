#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/ref.h"

class RunningRoutine;
class Tween;

// What a routine waits for. Made by the functions below; any wait lasts at least a frame.
struct Wait {
    enum class Kind { Seconds, Realtime, Frames, Until, EndOfFrame, PhysicsStep };

    Kind kind = Kind::Frames;
    float amount = 0;
};

// A condition that lives in the waiting routine's own frame.
template <class Test>
struct WaitUntil {
    Test test;
};

inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait Realtime(float seconds) {
    return {Wait::Kind::Realtime, seconds};
}
inline Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<float>(count)};
}
inline Wait NextFrame() {
    return Frames(1);
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}

// Tested once a frame, from the next frame on. Capture by reference: `co_await Until([&] { return done; })`.
template <class Test>
WaitUntil<Test> Until(Test test) {
    static_assert(std::is_trivially_copyable_v<Test>, "Capture by reference: the routine's locals outlive the wait.");
    return {test};
}

// A routine that was started. Tests true while it runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> running) : running(running) {}

    explicit operator bool() const;
    void Stop() const;

private:
    Ref<RunningRoutine> running;
};

// A timed sequence, written as a coroutine and run by Component::Start:
//
//     Routine BossVolley::Attack() {
//         co_await Charge();            // another routine
//         co_await Seconds(interval);   // also Realtime, Frames, Until, a Tween, a RoutineHandle
//     }
//
// Take parameters by value, and never make a capturing lambda a coroutine: both would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        // The coroutine's frame, from memory that ended routines left behind.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine&& inner);
        std::suspend_always await_transform(const RoutineHandle& other);
        std::suspend_always await_transform(const Tween& tween);
        template <class Test>
        std::suspend_always await_transform(WaitUntil<Test> until) {
            return WaitFor(until.test);
        }
        std::suspend_always WaitFor(std::function<bool()> test);

        RunningRoutine* running = nullptr;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};
