#pragma once

struct SDL_Window;

// An OpenGL ES 3 context that needs no display, current for as long as it exists. Throws if there is none to be had.
class OffscreenContext {
public:
    OffscreenContext(int width, int height);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void Release();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};
