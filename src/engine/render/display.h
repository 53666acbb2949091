#pragma once

#include <memory>
#include <optional>

#include <string>
#include "engine/render/gpu.h"

// Draws the scene's cameras with OpenGL ES 3. It needs a current context for as long as it exists, and may outlive
// any number of engines.
class Display {
public:
    struct Statistics {
        int drawCalls = 0;       // of the scene itself
        int totalDrawCalls = 0;  // with the bloom's passes
        int quads = 0;
        Pixels picture;              // the size of the main camera's picture, before it is enlarged into the window
        int glowingRectangles = -1;  // where the glow was laid over a copy of the scene; -1: over all of it
        double pixels = 0;           // the area of the scene's quads
        int backdropsDrawn = 0;      // pictures of a camera's backdrop drawn anew, on a software renderer
        int solidQuads = 0;          // large quads without a picture drawn without a texture, on a software renderer
        bool upsideDown = false;     // the scene was drawn as the window keeps its rows, and copied there as it stands
        double drawnAnew = 1;        // the share of the main camera's scene drawn, where the rest is as it was
    };

    // Draws as the current context's renderer calls for, or as for a software renderer or a GPU if `software` says so.
    explicit Display(std::optional<bool> software = std::nullopt);
    ~Display();

    bool SparesTheRenderer() const;  // draws as for a software renderer

    // Fills a framebuffer of this many pixels, with the game letterboxed in its middle.
    void Draw(int width, int height);
    void Finish();                           // waits until the last frame is really drawn
    void WritePng(const std::string& path);  // of the last frame, before any swap
    Statistics LastFrame() const;

private:
    struct Pipeline;
    std::unique_ptr<Pipeline> pipeline;
};
