/*
 * Places a sprite's rectangle in the world from its size, flips, pivot and pose, for drawing and
 * for bounds alike.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/flat_pose.h"

namespace {

constexpr float kSvgUnitsPerUnit = 100;

Corners CornersOf(const SpriteRenderer& renderer, const FlatPose& pose) {
    // A negative size mirrors the picture about its pivot: 2 wide with the pivot at 0, it spans 0
    // to 2, and flipped 0 to -2.
    const Vec2 size = renderer.LocalSize() * Vec2(renderer.flipX ? -1 : 1, renderer.flipY ? -1 : 1);
    const Vec2 low = -size * renderer.pivot, high = low + size;
    return {pose.ToWorld(low), pose.ToWorld({high.x, low.y}), pose.ToWorld(high), pose.ToWorld({low.x, high.y})};
}

}  // namespace

Vec2 SpriteRenderer::LocalSize() const {
    return size ? *size : sprite.Size() / kSvgUnitsPerUnit;
}

Bounds SpriteRenderer::WorldBounds() const {
    return BoundsOf(CornersOf(*this, FlatPose(Object())));
}

void SpriteRenderer::Draw(DrawList& list) {
    const FlatPose pose(Object());
    // With a size set, the quad is drawn even without a sprite; otherwise an empty sprite draws
    // nothing.
    if (size) {
        list.Sliced(sprite, CornersOf(*this, pose), pose.scale / kSvgUnitsPerUnit, color, material);
    } else if (sprite) {
        list.Picture(sprite, CornersOf(*this, pose), color, material);
    }
}
