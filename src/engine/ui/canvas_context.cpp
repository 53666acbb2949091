/*
 * Works out what the ancestors of an object do to it by stepping from parent to child. At climbs
 * to the root and applies Entering on the way back down, while a walk down the tree calls Entering
 * itself, so both follow the same rules.
 */
#include "engine/ui/canvas_context.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

CanvasContext CanvasContext::At(const SceneObject& object) {
    CanvasContext above = object.Parent() ? At(*object.Parent()) : CanvasContext();
    // Dropped before the object is entered, so that a ClipRect on the canvas object itself still
    // counts.
    if (LiveOn<Canvas>(object)) above.clip.reset();
    return above.Entering(object);
}

CanvasContext CanvasContext::Entering(const SceneObject& child) const {
    CanvasContext inside = *this;
    if (const CanvasGroup* group = LiveOn<CanvasGroup>(child)) {
        inside.alpha *= Clamp01(group->alpha);
        inside.interactable &= group->interactable;
        inside.blocksTaps &= group->blocksTaps;
    }
    if (LiveOn<ClipRect>(child) && child.Has<UiRect>()) {
        const Bounds bounds = child.Get<UiRect>()->WorldBounds();
        inside.clip = clip ? Intersection(*clip, bounds) : bounds;
    }
    if (Ref<Button> button = child.Get<Button>(); button && !button->interactable && button->dimsWhenDisabled) {
        // The face may lie several levels below the button, so it is remembered until the walk
        // reaches it; from there greyed stays set for everything beneath.
        inside.faceToGrey = button->face.Get();
    }
    inside.greyed |= inside.faceToGrey == &child;
    return inside;
}

bool CanvasContext::ClipsAway(Bounds worldBounds) const {
    return clip && !HasArea(Intersection(*clip, worldBounds));
}

Bounds Intersection(Bounds a, Bounds b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool HasArea(Bounds bounds) {
    return bounds.min.x < bounds.max.x && bounds.min.y < bounds.max.y;
}

bool BelongsToParentCanvas(const SceneObject& child) {
    return child.ActiveSelf() && !LiveOn<Canvas>(child);
}
