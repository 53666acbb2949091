#include "engine/render/offscreen_context.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/render/software_renderer.h"

namespace {

std::runtime_error NoContext() {
    return std::runtime_error(std::string("Cannot draw off screen with OpenGL ES 3: ") + SDL_GetError());
}

// The driver never frees all that it takes, which only stays apart from a leak while it is loaded; and loading it again
// for every context would cost a tenth of a second each time. So once loaded, it stays for the rest of the process.
bool KeepDriverLoaded() {
    static const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
    return loaded;
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SoftwareRenderer::LimitThreads();
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoContext();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (!KeepDriverLoaded()) throw NoContext();
    window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) {
        const std::runtime_error error = NoContext();  // before Release, which would clear SDL's message
        Release();
        throw error;  // NOLINT(misc-throw-by-value-catch-by-reference): a copy of the message taken above
    }
}

OffscreenContext::~OffscreenContext() {
    Release();
}

void OffscreenContext::Release() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
}
