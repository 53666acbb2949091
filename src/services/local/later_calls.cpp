/*
 * Queues actions and runs them when the next frame begins.
 */
#include "services/local/later_calls.h"

#include <utility>

#include "engine/engine.h"
#include "engine/scene/faults.h"

LaterCalls::LaterCalls() {
    Engine::FrameBegan().Add(this, &LaterCalls::Run);
}

void LaterCalls::Run() {
    // The list is emptied before the loop, so an action added by a running one waits for the next
    // frame and does not disturb the iteration.
    for (const Action& call : std::exchange(calls, {})) Faults::Guard(typeid(*this), call);
}
