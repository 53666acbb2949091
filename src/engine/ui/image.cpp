/*
 * Draws a picture as one sliced quad. The bounds come from the UiRect, are shrunk to the sprite's
 * proportions if asked, and go through the object's pose; the fill cuts through a copy of the
 * material and leaves the quad whole.
 */
#include "engine/ui/image.h"

#include "engine/render/flat_pose.h"
#include "engine/ui/canvas_context.h"
#include "engine/ui/ui_rect.h"

namespace {

Bounds FitInside(Bounds box, Vec2 shape) {
    const Vec2 ratios = box.Size() / shape;
    // For a square sprite in a box of 200 x 100 the smaller ratio wins, which gives 100 x 100 in
    // the middle.
    return Bounds::Around(box.Center(), shape * std::min(ratios.x, ratios.y) * 0.5f);
}

Material Filled(Material material, Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::None: break;
        // The stronger cut wins: an amount of 0.3 clips 0.7 from the right, unless the material
        // already clips more.
        case Image::Fill::Horizontal: material.clipRight = std::max(material.clipRight, 1 - amount); break;
        case Image::Fill::Vertical: material.clipUp = std::max(material.clipUp, 1 - amount); break;
        case Image::Fill::Radial: material.radialFill = amount; break;
    }
    return material;
}

}  // namespace

void Image::Draw(DrawList& list) {
    if (color.a <= 0 || (fill != Fill::None && !(fillAmount > 0))) return;
    Bounds bounds = Get<UiRect>()->LocalBounds();
    if (!HasArea(bounds)) return;
    if (preserveAspect && sprite) bounds = FitInside(bounds, sprite.Size());

    const FlatPose pose(Object());
    list.Sliced(sprite, pose.CornersOf(bounds), pose.scale / pixelsPerUnitMultiplier, color,
                Filled(material, fill, Clamp01(fillAmount)));
}
