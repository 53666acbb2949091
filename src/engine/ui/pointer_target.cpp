/*
 * Combines a target's own state with that of its canvas context.
 */
#include "engine/ui/pointer_target.h"

#include "engine/ui/canvas_context.h"

bool PointerTarget::IsUsable() const {
    return IsLive() && interactable && CanvasContext::At(Object()).interactable;
}
