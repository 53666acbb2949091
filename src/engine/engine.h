#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/signal.h"

class Clock;
class Device;
class HttpTransport;
class SaveFile;

struct EngineOptions {
    std::string savePath;  // empty: the save lives in memory
    std::uint64_t seed = 1;
    bool developer = false;

    // The outside world; each must outlive the engine. Left out: the system's clock, a silent device, no network.
    const Clock* clock = nullptr;
    Device* device = nullptr;
    HttpTransport* http = nullptr;
};

// One launch of the game: it owns the save and the scene, and runs frames. One exists at a time. It needs no window.
class Engine {
public:
    static constexpr char kVersion[] = "1.0.0";

    explicit Engine(const EngineOptions& options = {});
    ~Engine();  // a clean quit: components are told, objects destroyed, the save committed

    // Runs one frame. `draw` is called at its place in it, after the layout.
    void Step(float realDelta, const Action& draw = {});

    void SetFocus(bool focused);
    void SetPaused(bool paused);

    static bool IsDeveloper();
    static bool IsQuitting();  // true once every component has been told

    // Raised at the start of every frame, for services that live outside the scene.
    static Signal<>& FrameBegan();
    // Raised once as the launch ends, after the components heard of it and before any service is gone: a service with
    // a thread of its own stops it here.
    static Signal<>& Quitting();

private:
    std::unique_ptr<SaveFile> saveFile;
    float physicsDebt = 0;
};
