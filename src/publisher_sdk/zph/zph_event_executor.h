#pragma once

#include <functional>

#include "engine/scene/component.h"

// Runs the ad network's events on the main thread. The queue belongs to the launch, so what is queued while no
// executor exists waits for the next one; the executor itself lives on a hidden object that outlasts scene loads.
class ZphEventExecutor : public Component {
public:
    static constexpr char ExecutorName[] = "ZphEventExecutor";

    static void InitializeIfNeeded();
    // From any thread. A missing action is ignored.
    static void ExecuteOnMainThread(std::function<void()> action);

private:
    void Update() override;
    void OnDisabled() override;
};
