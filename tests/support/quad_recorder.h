/*
 * Takes the place of a real draw list: whatever a renderer draws as plain quads is kept as bounds,
 * in drawing order.
 */
#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

// Keeps where things would have been drawn.
struct QuadRecorder : DrawList {
    void Quad(Sprite, const Corners& corners, const std::array<Color, 4>&, const Material&, Bounds) override {
        quads.push_back(BoundsOf(corners));
    }
    // Sliced sprites and glyphs are dropped, so an empty result does not prove that nothing was
    // drawn.
    void Sliced(Sprite, const Corners&, float, Color, const Material&) override {}
    void Glyph(std::uint64_t, const Bitmap&, const Corners&, Color, const Material&) override {}
    float PixelsPerUnit() const override { return 100; }

    static std::vector<Bounds> QuadsOf(Renderer& renderer) {
        QuadRecorder recorder;
        renderer.Draw(recorder);
        return recorder.quads;
    }

    std::vector<Bounds> quads;
};
