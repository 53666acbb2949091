/*
 * Collects actions from any thread in a launch-wide queue and runs them in the order queued when
 * the executor component updates. The mutex guards the queue, while an atomic flag lets an idle
 * frame skip it.
 */
#include "publisher_sdk/zph/zph_event_executor.h"

#include <atomic>
#include <mutex>

#include "engine/platform/log.h"
#include "engine/scene/per_launch.h"
#include "engine/scene/scene_object.h"
#include "publisher_sdk/zph/zph_logger.h"

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> eventQueue;
    // Read each frame without the lock, so that a frame with nothing queued costs no lock.
    std::atomic<bool> isQueueEmpty = true;
    Ref<ZphEventExecutor> instance;
};

Queue& Current() {
    return PerLaunch<Queue>();
}

}  // namespace

void ZphEventExecutor::InitializeIfNeeded() {
    Queue& queue = Current();
    // OnDisabled clears this reference, so a later call can create a new executor.
    if (queue.instance) return;
    SceneObject& object = SceneObject::Create(ExecutorName);
    object.KeepAcrossScenes();
    queue.instance = object.Add<ZphEventExecutor>();
}

void ZphEventExecutor::ExecuteOnMainThread(std::function<void()> action) {
    if (!action) return;
    Queue& queue = Current();
    const std::scoped_lock lock(queue.mutex);
    queue.eventQueue.push_back(std::move(action));
    queue.isQueueEmpty = false;
}

void ZphEventExecutor::Update() {
    Queue& queue = Current();
    if (queue.isQueueEmpty) return;
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(queue.mutex);
        // The batch is taken out so that it runs without the lock. An action may therefore queue
        // another one, which waits for the next update.
        due.swap(queue.eventQueue);
        queue.isQueueEmpty = true;
    }
    for (const auto& action : due) {
        // Caught per action, because the batch has already left the queue and a failure would
        // otherwise lose the rest of it.
        try {
            action();
        } catch (...) {
            Log::Error("[{}] Exception during event execution: {}", ExecutorName, ZphLogger::CurrentFailure());
        }
    }
}

void ZphEventExecutor::OnDisabled() {
    Queue& queue = Current();
    // An executor that is no longer the current one must not clear its successor.
    if (queue.instance.Get() == this) queue.instance = nullptr;
}
