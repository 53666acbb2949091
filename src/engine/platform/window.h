#pragma once

#include <memory>
#include <string>

#include "engine/math/vectors.h"
#include "engine/platform/device.h"

class Display;
class Engine;
class Speaker;
union SDL_Event;

// The real device: a portrait window with its picture, sound and input.
class Window final : public Device {
public:
    Window(const std::string& title, bool fullscreen);  // throws without a display or OpenGL ES 3
    ~Window() override;

    // Runs frames until the window is closed, or SIGINT or SIGTERM arrives.
    void Run(Engine& engine);

    static std::string UserDataFolder(const std::string& application);

    std::string Language() const override;
    std::string Region() const override;
    void SetClipboard(const std::string& text) override;
    void SetTextEntry(bool active) override;
    void SetTargetFrameRate(int framesPerSecond) override;

private:
    struct Handles;

    bool OpenInBrowser(const std::string& url) override;
    void PlayHaptic(Haptic haptic) override;

    void Handle(const SDL_Event& event, Engine& engine);
    void HandleWindowEvent(int event, Engine& engine);
    void MovePointer(int x, int y, bool down);
    void SetPaused(bool pause, Engine& engine);
    void Draw();

    std::unique_ptr<Handles> handles;
    std::unique_ptr<Display> display;
    std::unique_ptr<Speaker> speaker;
    int frameRate = 60;
    bool pointerDown = false;
    bool paused = false;
};

// Where a point of a window, counted from its top left, lies in the letterboxed viewport.
Vec2 WindowToViewport(Vec2 point, Vec2 windowSize);
