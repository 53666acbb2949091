#pragma once

#include "engine/scene/signal.h"

// The publisher SDK's way back to the main thread: an action runs at once when called there, and otherwise at the start
// of the next frame. `Prepare` must be called on the main thread before any other thread calls `Execute`.
namespace MainThreadExecutor {

void Prepare();
bool IsMainThread();
void Execute(Action action);

}  // namespace MainThreadExecutor
