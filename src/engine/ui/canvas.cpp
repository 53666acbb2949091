/*
 * Draws a canvas by walking the tree below it, with alpha, clip and greying carried down in a
 * CanvasContext. The walk leaves out inactive children and those with a live canvas, which draws
 * its own part. Enabled canvases stand in a per-launch list that FrontToBack copies and sorts. The
 * cut-out mask paints strips round its hole and then rounds the hole's corners.
 */
#include "engine/ui/canvas.h"

#include "engine/input/input.h"
#include "engine/render/flat_pose.h"
#include "engine/scene/faults.h"
#include "engine/scene/per_launch.h"
#include "engine/ui/canvas_context.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr float kGreyedBrightness = 0.55f;
constexpr float kHoleCornerRadius = 32;
constexpr int kHoleCornerSegments = 6;

struct LiveCanvases {
    std::vector<Canvas*> oldestFirst;
};

void DrawGuarded(Renderer& renderer, DrawList& list) {
    Faults::Guard(typeid(renderer), [&] { renderer.Draw(list); });
}

// Alters the renderer's own material for one draw and then puts the authored one back, so the
// greying does not build up from frame to frame.
void DrawGreyed(Renderer& renderer, DrawList& list) {
    const Material authored = renderer.material;
    renderer.material.greyscale = true;
    renderer.material.tint = authored.tint.Scaled(kGreyedBrightness);
    renderer.material.glowOn = renderer.material.shineOn = false;
    DrawGuarded(renderer, list);
    renderer.material = authored;
}

void DrawRenderers(const SceneObject& object, const CanvasContext& context, DrawList& list) {
    if (context.clip) {
        // Only an object whose rectangle has an area is judged by it; a renderer beside an empty
        // rectangle is still drawn.
        const Ref<UiRect> rect = object.Get<UiRect>();
        if (rect && HasArea(rect->LocalBounds()) && context.ClipsAway(rect->WorldBounds())) return;
    }
    list.alpha = context.alpha;
    list.clip = context.clip;
    for (Component* component : object.Components()) {
        auto* renderer = static_cast<Renderer*>(ComponentQuery::For<Renderer>().Match(*component));
        // A canvas is itself a renderer: without this test the one at the root of the walk would
        // draw itself again without end.
        if (!renderer || !renderer->IsLive() || ComponentQuery::For<Canvas>().Match(*component)) continue;
        if (context.greyed) {
            DrawGreyed(*renderer, list);
        } else {
            DrawGuarded(*renderer, list);
        }
    }
}

void DrawTree(const SceneObject& object, const CanvasContext& context, DrawList& list) {
    const Vec3 scale = object.LocalScale();
    // The whole branch can end here, because further down alpha is only multiplied by at most 1
    // and the clip only gets smaller.
    if (context.IsFadedOut() || scale.x == 0 || scale.y == 0 || (context.clip && !HasArea(*context.clip))) return;
    DrawRenderers(object, context, list);
    for (const SceneObject* child : object.Children()) {
        if (BelongsToParentCanvas(*child)) DrawTree(*child, context.Entering(*child), list);
    }
}

Bounds HoleOf(const CutOutMask& mask) {
    const Bounds bounds = mask.hole->WorldBounds();
    return Bounds::Around(bounds.Center(), bounds.Extents() + mask.padding * FlatPose(mask.Object()).scale);
}

// Fills the hole's corners with fans of triangles, which leaves it rounded.
void RoundOff(const CutOutMask& mask, Bounds hole, DrawList& list) {
    const Vec2 extents = hole.Extents();
    // The radius is at most half the hole's shorter side, so the corners never overlap: a hole of
    // 40 x 100 canvas units gets 20, not 32.
    const float radius = std::min({kHoleCornerRadius * FlatPose(mask.Object()).scale, extents.x, extents.y});
    for (Vec2 side : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec2 corner = hole.Center() + side * extents;
        const auto onArc = [&](int step) {
            // The arc's centre lies one radius inside the corner on both axes, so its two ends
            // touch the hole's edges one radius from the corner.
            return corner + side * radius * (DirectionAt(90.0f * step / kHoleCornerSegments).Flat() - 1.0f);
        };
        for (int step = 0; step < kHoleCornerSegments; ++step) {
            // The corner is given twice, which makes a triangle of the four-point picture.
            list.Picture({}, {corner, onArc(step), onArc(step + 1), corner}, mask.color, mask.material);
        }
    }
}

}  // namespace

Canvas& Canvas::CreateScreen(std::string name, SortingLayer layer) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetLocalScale(kWorldUnitsPerCanvasUnit);
    object.Add<UiRect>().SetSize(kScreenSize);
    return object.Add<Canvas>([&](Canvas& canvas) { canvas.sortingLayer = layer; });
}

std::vector<Canvas*> Canvas::FrontToBack() {
    std::vector<Canvas*> canvases = PerLaunch<LiveCanvases>().oldestFirst;
    // The sort is stable and then reversed, so of two canvases with equal layer and order the one
    // enabled later comes first.
    std::ranges::stable_sort(
        canvases, {}, [](const Canvas* canvas) { return std::pair(canvas->sortingLayer, canvas->sortingOrder); });
    std::ranges::reverse(canvases);
    return canvases;
}

void Canvas::Draw(DrawList& list) {
    DrawTree(Object(), CanvasContext::At(Object()), list);
    // The last renderer's alpha and clip are still set on the list, and would otherwise carry over
    // to whatever is drawn next.
    list.alpha = 1;
    list.clip.reset();
}

void Canvas::OnEnabled() {
    Renderer::OnEnabled();
    PerLaunch<LiveCanvases>().oldestFirst.push_back(this);
}

void Canvas::OnDisabled() {
    Renderer::OnDisabled();
    std::erase(PerLaunch<LiveCanvases>().oldestFirst, this);
}

bool CutOutMask::Covers(Vec2 worldPoint) const {
    return Get<UiRect>()->Contains(worldPoint) && !(hole && HoleOf(*this).Contains(worldPoint));
}

void CutOutMask::Draw(DrawList& list) {
    const auto cover = [&](Vec2 min, Vec2 max) {
        if (HasArea({min, max})) list.Picture({}, {min, {max.x, min.y}, max, {min.x, max.y}}, color, material);
    };
    const Bounds all = Get<UiRect>()->WorldBounds();
    // Cut to the mask, so no strip reaches outside it. A hole wholly outside leaves no area, and
    // the mask is then covered in full.
    const Bounds open = hole ? Intersection(all, HoleOf(*this)) : Bounds();
    if (!HasArea(open)) return cover(all.min, all.max);

    // The strips below and above take the full width, those at the sides only the hole's height.
    // They must not overlap, or a see-through colour would be darker there.
    cover(all.min, {all.max.x, open.min.y});
    cover({all.min.x, open.max.y}, all.max);
    cover({all.min.x, open.min.y}, {open.min.x, open.max.y});
    cover({open.max.x, open.min.y}, {all.max.x, open.max.y});
    RoundOff(*this, open, list);
}
