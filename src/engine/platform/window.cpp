/*
 * Opens an SDL window with an OpenGL ES 3 context and drives the game from it. Run drains the
 * event queue, steps the engine by the time that has passed, and sleeps until the next frame is
 * due. Events become calls on Input and Engine, with pointer places turned into viewport
 * coordinates on the way. The pause flag and the pointer's state are kept here, so that repeated
 * events change nothing twice. Closing the window and the signals both end the loop through one
 * flag.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/audio/speaker.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/math/numbers.h"
#include "engine/platform/log.h"
#include "engine/render/display.h"
#include "engine/render/software_renderer.h"
#include "engine/ui/ui_system.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr float kAspect = kScreenSize.x / kScreenSize.y;
constexpr float kShareOfDesktop = 0.9f;
constexpr int kMinHeight = 390;
constexpr int kDefaultFrameRate = 60;
constexpr int kPausedWaitMilliseconds = 100;

// Atomic because a signal handler sets it. Nothing sets it back, so a later Run would return at
// once.
std::atomic<bool> quitAsked = false;

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

Rumble RumbleFor(Haptic haptic) {
    switch (haptic) {
        case Haptic::Selection: return {0.2f, 10};
        case Haptic::SoftImpact: return {0.2f, 40};
        case Haptic::LightImpact: return {0.35f, 20};
        case Haptic::MediumImpact: return {0.6f, 40};
        case Haptic::HeavyImpact: return {1, 80};
        case Haptic::Success: return {0.5f, 120};
        case Haptic::Warning: return {0.7f, 160};
        default: return {1, 240};
    }
}

// SDL holds just its latest error, so call this before another SDL call can replace the message.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

int WidthFor(int height) {
    return RoundToInt(static_cast<float>(height) * kAspect);
}

// Takes the largest height whose width also fits, and then nine tenths of it: 1000 gives 900. A
// result of 360 is raised to 390. If SDL cannot tell the bounds, they stay zero and the minimum is
// used.
int HeightThatFitsDesktop() {
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float tallest = std::min(static_cast<float>(desktop.h), static_cast<float>(desktop.w) / kAspect);
    return std::max(kMinHeight, RoundToInt(tallest * kShareOfDesktop));
}

// Reads the first entry of SDL's list, the one the user likes best. The list ends with an entry of
// nulls, so an empty list gives the fallback, as does a language without a country. The list is
// one block, so one SDL_free releases it, after the text has been copied into the string.
std::string PreferredLocale(const char* SDL_Locale::*field, const char* fallback) {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && (*locales).*field ? (*locales).*field : fallback;
}

// SDL's codes for letters, backspace and escape are their ASCII values, so the cast keeps them.
// Return would be '\r', and the keypad's Enter does not fit a char, so both become '\n'.
void FeedKey(SDL_Keycode key) {
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return Input::FeedKey('\n');
    if (key == SDLK_BACKSPACE || key == SDLK_ESCAPE || (key >= SDLK_a && key <= SDLK_z)) {
        Input::FeedKey(static_cast<char>(key));
    }
}

}  // namespace

// Lets go of whatever was opened, also when opening stops halfway.
struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Haptic* haptic = nullptr;

    // Undoes the opening in reverse, since the context needs its window and everything needs SDL.
    // SDL_Quit may also be called when SDL_Init failed.
    ~Handles() {
        if (haptic) SDL_HapticClose(haptic);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

Window::Window(const std::string& title, bool fullscreen) : handles(std::make_unique<Handles>()) {
    // The handler does no more than set the flag, as little else is allowed inside a signal. Run
    // sees it at its next turn.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { quitAsked = true; });

    // Left to itself SDL would fall back on a window that nobody can see. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11,KMSDRM");
    // Lets the click that brings the window to the front also count as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SoftwareRenderer::LimitThreads();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display");

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const int height = HeightThatFitsDesktop();
    // Hidden until it is known whether a software renderer draws, which would open it no larger than a phone.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    handles->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height),
                                       height, flags);
    // Without a window the context stays null, so the one check below catches either failure.
    if (handles->window) handles->context = SDL_GL_CreateContext(handles->window);
    if (!handles->context) Fail("OpenGL ES 3 is not available");
    SDL_SetWindowMinimumSize(handles->window, WidthFor(kMinHeight), kMinHeight);
    SDL_GL_SetSwapInterval(1);
    // SDL may begin with text input switched on. It stays off until SetTextEntry asks for it.
    SDL_StopTextInput();

    // Haptics are optional. If there are none, or they fail to open, the handle stays null and
    // PlayHaptic does nothing.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) handles->haptic = SDL_HapticOpen(0);
    if (handles->haptic) SDL_HapticRumbleInit(handles->haptic);
    // Comes after the context, which SDL has made current by now, so that the display can use
    // OpenGL.
    display = std::make_unique<Display>();
    if (display->SparesTheRenderer() && !fullscreen && height > SoftwareRenderer::kTallestScreen) {
        SDL_SetWindowSize(handles->window, WidthFor(SoftwareRenderer::kTallestScreen),
                          SoftwareRenderer::kTallestScreen);
        SDL_SetWindowPosition(handles->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_ShowWindow(handles->window);
    speaker = std::make_unique<Speaker>();
}

// Defined here, where the types that the header merely declares are complete. Members go in
// reverse order of declaration: speaker, display and then the handles, so the context outlives the
// display.
Window::~Window() = default;

void Window::Run(Engine& engine) {
    const Action draw = [this] { Draw(); };
    SteadyClock::time_point lastFrame = SteadyClock::now();
    SteadyClock::time_point nextFrame = lastFrame;
    while (!quitAsked) {
        // The whole queue is emptied before the step, so a frame sees all input that has arrived
        // by then.
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
        if (paused) {
            // With a null event SDL leaves what arrived in the queue for the next poll. The time
            // limit lets the loop check the quit flag ten times a second even if no event comes.
            SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
            // Keeps the pause out of the next step, which would otherwise be as long as the whole
            // pause.
            lastFrame = SteadyClock::now();
            continue;
        }
        const SteadyClock::time_point now = SteadyClock::now();
        engine.Step(std::chrono::duration<float>(now - lastFrame).count(), draw);
        lastFrame = now;

        // A late frame is not made up for by hurrying the next ones.
        nextFrame =
            std::max(nextFrame + SteadyClock::duration(std::chrono::seconds(1)) / frameRate, SteadyClock::now());
        // At 60 frames a second the due time moves on by about 16.7 ms. After a frame of 30 ms it
        // is already past, so it becomes the present and the sleep ends at once.
        std::this_thread::sleep_until(nextFrame);
    }
}

void Window::Draw() {
    int width = 0;
    int height = 0;
    // In pixels, which on a dense display are more than the window's own units. MovePointer uses
    // those units instead, because the mouse is reported in them.
    SDL_GL_GetDrawableSize(handles->window, &width, &height);
    display->Draw(width, height);
    SDL_GL_SwapWindow(handles->window);
}

// SDL reports the first finger of a touch screen as the mouse.
void Window::Handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_QUIT: quitAsked = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event, engine); break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true, engine); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false, engine); break;
        // A move keeps the button as it was, so dragging stays a press.
        case SDL_MOUSEMOTION: MovePointer(event.motion.x, event.motion.y, pointerDown); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                MovePointer(event.button.x, event.button.y, event.button.state == SDL_PRESSED);
            }
            break;
        case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN: FeedKey(event.key.keysym.sym); break;
        case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
    }
}

void Window::HandleWindowEvent(int event, Engine& engine) {
    switch (event) {
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true, engine); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetPaused(false, engine); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release would go to another window.
            if (std::exchange(pointerDown, false)) Input::FeedPointer(Input::ViewportPosition(), false);
            engine.SetFocus(false);
            break;
    }
}

void Window::MovePointer(int x, int y, bool down) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handles->window, &width, &height);
    const Vec2 position = WindowToViewport(Vec2(x, y), Vec2(width, height));
    // True just for the first call of a press, so a drag is not logged at each move. It needs the
    // old pointerDown, which is replaced below.
    if (down && !pointerDown && Engine::IsDeveloper()) {
        const auto hits = UiSystem::HitTest(position * kScreenSize);
        Log::Info("Press on {}", hits.empty() ? "the field" : hits.front()->Path());
    }
    pointerDown = down;
    Input::FeedPointer(position, down);
}

void Window::SetPaused(bool pause, Engine& engine) {
    // Several events can ask for the same state, such as shown after restored. Only a change goes
    // on to the sound and the engine.
    if (std::exchange(paused, pause) == pause) return;
    if (Speaker::Current()) speaker->SetPaused(pause);
    engine.SetPaused(pause);
}

std::string Window::UserDataFolder(const std::string& application) {
    // An empty or relative XDG_DATA_HOME means that it is unset, but SDL would put the save in the root or the working
    // directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] != '/') unsetenv("XDG_DATA_HOME");
    // SDL creates the folder if it is missing and ends the path with a separator, so a file name
    // can be appended directly.
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", application.c_str()), SDL_free);
    if (!folder) Fail("There is no folder for the save");
    return folder.get();
}

std::string Window::Language() const {
    return PreferredLocale(&SDL_Locale::language, "en");
}

std::string Window::Region() const {
    return PreferredLocale(&SDL_Locale::country, "");
}

void Window::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void Window::SetTextEntry(bool active) {
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void Window::SetTargetFrameRate(int framesPerSecond) {
    // Run divides by this, so zero and negative rates become the default.
    frameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

bool Window::OpenInBrowser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

void Window::PlayHaptic(Haptic haptic) {
    const Rumble rumble = RumbleFor(haptic);
    if (handles->haptic) SDL_HapticRumblePlay(handles->haptic, rumble.strength, rumble.milliseconds);
}

Vec2 WindowToViewport(Vec2 point, Vec2 windowSize) {
    // The viewport is the largest area of the screen's shape that fits the window. The lower limit
    // of 1 prevents a division by zero while the window has no size.
    const float height = std::max(1.0f, std::min(windowSize.y, windowSize.x / kAspect));
    const Vec2 fromMiddle = point - windowSize * 0.5f;
    // Window rows count down and viewport rows count up, hence the minus. If the shapes match, the
    // window's top left becomes (0, 1) and its middle (0.5, 0.5). Points on the bars fall outside
    // 0 to 1.
    return Vec2(fromMiddle.x / (height * kAspect), -fromMiddle.y / height) + 0.5f;
}
