#include "engine/scene/routine.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/faults.h"
#include "engine/scene/per_launch.h"
#include "engine/scene/running_routine.h"

namespace {

// Sixty frames of 1/60 s must make a second, whatever the rounding.
constexpr double kTimeTolerance = 1e-5;
// A timed wait is looked at a little before its end, which is rounded apart from the test that decides.
constexpr double kEarlyLook = 1e-6;

enum Clock { kScaled, kUnscaled, kClockCount };

// Blocks of memory in a few sizes, handed back and out again as routines come and go. Main thread only.
class Recycler {
public:
    void* Take(std::size_t size) {
        if (size > kLargest) return ::operator new(size);
        std::vector<void*>& blocks = free[(size - 1) / kStep];
        if (blocks.empty()) return ::operator new(Rounded(size));
        void* block = blocks.back();
        blocks.pop_back();
        return block;
    }

    void Give(void* block, std::size_t size) {
        if (!block) return;
        if (kRecycles && size <= kLargest) {
            free[(size - 1) / kStep].push_back(block);
        } else {
            ::operator delete(block);
        }
    }

private:
#ifdef __SANITIZE_ADDRESS__
    // Memory that is freed at once lets the sanitizer catch a routine used after its end.
    static constexpr bool kRecycles = false;
#else
    static constexpr bool kRecycles = true;
#endif
    static constexpr std::size_t kStep = 64;
    static constexpr std::size_t kLargest = 1024;

    static std::size_t Rounded(std::size_t size) {
        return ((size - 1) / kStep + 1) * kStep;
    }

    std::vector<void*> free[kLargest / kStep];
};

// Never destroyed, since a routine that was made and never started may live in a static.
Recycler& Memory() {
    static Recycler* recycler = new Recycler;
    return *recycler;
}

}  // namespace

// The waiting routines, sorted by what they wait for, so that a routine costs nothing until it may be due. Due
// routines resume in the order in which they were started, whatever they waited for.
struct RunningRoutine::Lists {
    struct TimedWait {
        double end;
        RunningRoutine* routine;
        bool operator>(const TimedWait& other) const { return end > other.end; }
    };

    ~Lists() {
        while (!all.empty()) {
            std::unique_ptr<RunningRoutine> last = std::move(all.back());
            all.pop_back();
        }
    }

    void Add(RunningRoutine& routine) {
        routine.listed = true;
        switch (routine.waitKind) {
            case Wait::Kind::Seconds:
            case Wait::Kind::Realtime:
                // Its clock starts at the update of this frame, which may be still to come.
                if (updatedFrame == routine.waitFrame) {
                    StartClock(routine, clocks[ClockOf(routine)]);
                } else {
                    timedBeforeUpdate.push_back(&routine);
                }
                return;
            case Wait::Kind::PhysicsStep: waiting[static_cast<int>(Moment::PhysicsStep)].push_back(&routine); return;
            case Wait::Kind::EndOfFrame: waiting[static_cast<int>(Moment::EndOfFrame)].push_back(&routine); return;
            default: waiting[static_cast<int>(Moment::Update)].push_back(&routine); return;
        }
    }

    void Resume(Moment moment) {
        std::vector<RunningRoutine*>& list = waiting[static_cast<int>(moment)];
        if (list.empty()) return;
        visiting.swap(list);
        SortByStart(visiting);
        for (RunningRoutine* routine : visiting) {
            routine->listed = false;
            if (routine->IsRunning()) {
                routine->Run();
            } else {
                stopped.push_back(routine);
            }
        }
        visiting.clear();
    }

    void Update() {
        const std::int64_t frame = Time::Frame();
        const double before[kClockCount] = {clocks[kScaled], clocks[kUnscaled]};
        clocks[kScaled] += Time::Delta();
        clocks[kUnscaled] += Time::UnscaledDelta();
        updatedFrame = frame;
        for (RunningRoutine* routine : timedBeforeUpdate) {
            if (Dropped(*routine)) continue;
            const int clock = ClockOf(*routine);
            StartClock(*routine, routine->waitFrame == frame ? clocks[clock] : before[clock]);
        }
        timedBeforeUpdate.clear();

        for (int clock = 0; clock < kClockCount; ++clock) TakeDue(clock, frame);
        visiting.swap(waiting[static_cast<int>(Moment::Update)]);
        SortByStart(visiting);
        SortByStart(due);

        std::vector<RunningRoutine*>& stillWaiting = waiting[static_cast<int>(Moment::Update)];
        for (std::size_t next = 0, nextDue = 0; next < visiting.size() || nextDue < due.size();) {
            const bool timed =
                next == visiting.size() || (nextDue < due.size() && due[nextDue]->sequence < visiting[next]->sequence);
            RunningRoutine& routine = timed ? *due[nextDue++] : *visiting[next++];
            if (Dropped(routine)) continue;
            if (!timed && !routine.IsDue()) {
                if (!Dropped(routine)) stillWaiting.push_back(&routine);
                continue;
            }
            routine.listed = false;
            routine.Run();
        }
        visiting.clear();
        due.clear();
    }

    // Frees the routines that ended, once no list holds them.
    void FreeStopped() {
        if (stoppedWhileTimed > 64 && stoppedWhileTimed * 2 > Count(timed[kScaled]) + Count(timed[kUnscaled])) {
            for (std::vector<TimedWait>& heap : timed) {
                std::erase_if(heap, [&](const TimedWait& wait) {
                    if (wait.routine->IsRunning()) return false;
                    wait.routine->timed = false;
                    Dropped(*wait.routine);
                    return true;
                });
                std::ranges::make_heap(heap, std::greater<>());
            }
            stoppedWhileTimed = 0;
        }
        // Freeing a routine destroys its locals, which may stop others.
        for (std::size_t i = 0; i < stopped.size(); ++i) {
            const std::size_t place = stopped[i]->place;
            std::unique_ptr<RunningRoutine> gone = std::move(all[place]);
            if (place + 1 < all.size()) {
                all[place] = std::move(all.back());
                all[place]->place = place;
            }
            all.pop_back();
        }
        stopped.clear();
    }

    static int ClockOf(const RunningRoutine& routine) {
        return routine.waitKind == Wait::Kind::Realtime ? kUnscaled : kScaled;
    }

    static void SortByStart(std::vector<RunningRoutine*>& routines) {
        std::ranges::sort(routines, {}, &RunningRoutine::sequence);
    }

    void StartClock(RunningRoutine& routine, double began) {
        routine.waitBegan = began;
        routine.timed = true;
        const double end = began + routine.remaining;
        timed[ClockOf(routine)].push_back({std::isnan(end) ? -HUGE_VAL : end, &routine});
        std::ranges::push_heap(timed[ClockOf(routine)], std::greater<>());
    }

    // Moves the timed waits that are over to `due`.
    void TakeDue(int clock, std::int64_t frame) {
        std::vector<TimedWait>& heap = timed[clock];
        while (!heap.empty() && heap.front().end - clocks[clock] <= kTimeTolerance + kEarlyLook) {
            std::ranges::pop_heap(heap, std::greater<>());
            const TimedWait wait = heap.back();
            heap.pop_back();
            RunningRoutine& routine = *wait.routine;
            routine.timed = false;
            if (!routine.IsRunning()) {
                --stoppedWhileTimed;
                Dropped(routine);
            } else if (routine.waitFrame == frame ||
                       routine.remaining - (clocks[clock] - routine.waitBegan) > kTimeTolerance) {
                early.push_back(wait);
            } else {
                due.push_back(&routine);
            }
        }
        for (const TimedWait& wait : early) {
            wait.routine->timed = true;
            heap.push_back(wait);
            std::ranges::push_heap(heap, std::greater<>());
        }
        early.clear();
    }

    // Takes a stopped routine off its list.
    bool Dropped(RunningRoutine& routine) {
        if (routine.IsRunning()) return false;
        routine.listed = false;
        stopped.push_back(&routine);
        return true;
    }

    std::uint64_t started = 0;
    // Waiting for a physics step, an update (frames or a condition) and the end of the frame.
    std::vector<RunningRoutine*> waiting[3];
    std::vector<TimedWait> timed[kClockCount];  // heaps, the earliest end on top
    std::vector<RunningRoutine*> timedBeforeUpdate;
    int stoppedWhileTimed = 0;
    double clocks[kClockCount] = {0, 0};  // the sums of the deltas at the updates
    std::int64_t updatedFrame = -1;
    std::vector<RunningRoutine*> stopped;
    std::vector<RunningRoutine*> visiting;
    std::vector<RunningRoutine*> due;
    std::vector<TimedWait> early;
    std::vector<std::unique_ptr<RunningRoutine>> all;  // in no order
};

void* RunningRoutine::operator new(std::size_t size) {
    return Memory().Take(size);
}

void RunningRoutine::operator delete(void* routine, std::size_t size) {
    Memory().Give(routine, size);
}

void* Routine::promise_type::operator new(std::size_t size) {
    return Memory().Take(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    Memory().Give(frame, size);
}

RoutineHandle RunningRoutine::Start(Component& owner, Routine routine) {
    Lists& lists = PerLaunch<Lists>();
    RunningRoutine& running = *lists.all.emplace_back(std::make_unique<RunningRoutine>());
    running.place = lists.all.size() - 1;
    running.sequence = lists.started++;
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
    Lists& lists = PerLaunch<Lists>();
    if (moment == Moment::Update) {
        lists.Update();
    } else {
        lists.Resume(moment);
    }
    if (moment == Moment::EndOfFrame) lists.FreeStopped();
}

std::uint64_t RunningRoutine::StartedCount() {
    return PerLaunch<Lists>().started;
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
    Lists& lists = PerLaunch<Lists>();
    if (!listed) {
        lists.stopped.push_back(this);  // otherwise its list hands it on
    } else if (timed) {
        ++lists.stoppedWhileTimed;
    }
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
    // One stopped from inside itself is freed at the end of the frame.
    if (IsRunning()) PerLaunch<Lists>().Add(*this);
}

// For a wait for frames or a condition, at the update.
bool RunningRoutine::IsDue() {
    if (waitFrame == Time::Frame()) return false;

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
    remaining -= 1;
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
