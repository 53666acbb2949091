/*
 * Brings actions from other threads to the main thread through a locked queue that is emptied when
 * a frame begins. The main thread is whichever one constructs the Executor.
 */
#include "publisher_sdk/main_thread_executor.h"

#include <mutex>
#include <thread>

#include "engine/engine.h"
#include "engine/scene/faults.h"
#include "engine/scene/per_launch.h"

namespace {

class Executor : public Tracked {
public:
    Executor() { Engine::FrameBegan().Add(this, &Executor::Drain); }

    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<Action> queued;

private:
    void Drain() {
        std::vector<Action> due;
        {
            const std::scoped_lock lock(mutex);
            due.swap(queued);
        }
        for (const Action& action : due) Faults::Guard(typeid(Executor), action);
    }
};

}  // namespace

void MainThreadExecutor::Prepare() {
    PerLaunch<Executor>();
}

bool MainThreadExecutor::IsMainThread() {
    return std::this_thread::get_id() == PerLaunch<Executor>().mainThread;
}

void MainThreadExecutor::Execute(Action action) {
    if (!action) return;
    // Skips the queue, so it runs ahead of actions that are still waiting there.
    if (IsMainThread()) return action();
    Executor& executor = PerLaunch<Executor>();
    const std::scoped_lock lock(executor.mutex);
    executor.queued.push_back(std::move(action));
}
