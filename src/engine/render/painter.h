#pragma once

#include <unordered_map>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/quad_batch.h"

// The DrawList that really draws: it culls, clips, finds each picture in the atlas and turns materials into vertices.
class Painter final : public DrawList {
public:
    // What follows is drawn into the current target, of `size` pixels, which shows `view` of the world.
    void Begin(Bounds view, Pixels size);
    void SetShake(Vec2 offset) { view = {steadyView.min + offset, steadyView.max + offset}; }
    void End() { batch.Flush(); }

    void Quad(Sprite sprite, const Corners& corners, const std::array<Color, 4>& colors, const Material& material,
              Bounds region) override;
    void Sliced(Sprite sprite, const Corners& corners, float borderScale, Color color,
                const Material& material) override;
    void Glyph(std::uint64_t key, const Bitmap& bitmap, const Corners& corners, Color color,
               const Material& material) override;
    float PixelsPerUnit() const override { return pixelsPerUnit; }

    QuadBatch batch;
    // What to do before the atlas is emptied, while the batch records, to draw what it has recorded.
    std::function<void()> beforeEmptyingAtlas;
    int AtlasEmptyings() const { return atlasEmptyings; }
    std::unordered_map<int, const Texture*> cameraPictures;  // by the sprite's id
    // Draws only the parts of pictures that show anything, repeats pictures without the effects shader, and
    // large quads without a picture without reading a texel: what spares a software renderer costs a GPU more vertices
    // and calls than it saves.
    bool sparing = false;

private:
    struct Shading;
    struct Point;

    bool CanBeSeen(const Corners& corners, float opacity) const;
    Patch PatchOf(Sprite sprite, float scale);
    void Piece(const Patch& patch, const Shading& shading, const Corners& corners, const std::array<Color, 4>& colors,
               Bounds local, Bounds source);
    Vec2 PixelSize(const std::array<Point, 4>& upright) const;
    void EmitSparingly(const Patch& patch, const Shading& shading, const std::array<Point, 4>& points);
    void EmitRepeats(const Patch& patch, const Shading& shading, const std::array<Point, 4>& points);
    void EmitFilled(const Patch& patch, const Shading& shading, const std::array<Point, 4>& points);
    void EmitTrimmed(const Patch& patch, const Shading& shading, const std::array<Point, 4>& points);
    void EmitClipped(const Patch& patch, const Shading& shading, const std::array<Point, 4>& points);
    void Emit(const Patch& patch, const Shading& shading, const std::array<Point, 4>& points);

    Atlas atlas{[this] {
        batch.Flush();
        if (batch.Records() && beforeEmptyingAtlas) beforeEmptyingAtlas();
        ++atlasEmptyings;
    }};
    int atlasEmptyings = 0;
    Bounds steadyView;
    Bounds view;
    float pixelsPerUnit = 1;
    std::vector<float> lines[2];  // between the cells that a picture is drawn in, across and up
};
