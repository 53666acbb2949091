#pragma once

#include <cstdint>

// The state behind `Time`. Only the engine writes it.
struct FrameClock {
    static FrameClock& Current();

    void BeginFrame(float realDelta);

    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double launchRealtime = 0;
    std::int64_t frame = 0;
    bool inPhysicsStep = false;
};
