#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

class PointerTarget;

namespace UiSystem {

// The UI objects under a screen point that take or block taps, topmost first.
std::vector<Ref<SceneObject>> HitTest(Vec2 screenPoint);
bool IsPointerOverUi();
// Who would get a press at this screen point, if it is usable.
Ref<PointerTarget> TargetAt(Vec2 screenPoint);
// Whether any of it can be seen: active, not faded out, scaled away, clipped away or off the screen.
bool IsVisible(const SceneObject& object);

// Called by the engine.
void DispatchInput();
void Layout();

}  // namespace UiSystem
