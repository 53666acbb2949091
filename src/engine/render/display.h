#pragma once

#include <memory>
#include <string>

// Draws the scene's cameras with OpenGL ES 3. It needs a current context for as long as it exists, and may outlive
// any number of engines.
class Display {
public:
    struct Statistics {
        int drawCalls = 0;       // of the scene itself
        int totalDrawCalls = 0;  // with the bloom's passes
        int quads = 0;
    };

    Display();
    ~Display();

    // Fills a framebuffer of this many pixels, with the game letterboxed in its middle.
    void Draw(int width, int height);
    void Finish();                           // waits until the last frame is really drawn
    void WritePng(const std::string& path);  // of the last frame, before any swap
    Statistics LastFrame() const;

private:
    struct Pipeline;
    std::unique_ptr<Pipeline> pipeline;
};
