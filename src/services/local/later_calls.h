#pragma once

#include <vector>

#include "engine/scene/signal.h"

// Calls that wait for the start of the next frame, whatever happens to the scene, its tweens or the time scale.
class LaterCalls : public Tracked {
public:
    LaterCalls();

    void Add(Action call) { calls.push_back(std::move(call)); }

private:
    void Run();

    std::vector<Action> calls;
};
