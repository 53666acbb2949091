#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/scene/ref.h"

class PointerTarget;
class SceneObject;

// What a player can see and reach at this moment. Positions are fractions of the viewport.
namespace Screen {

struct Control {
    Ref<PointerTarget> target;
    std::string path;
    std::string text;  // of all its labels
    bool enabled = false;
    bool covered = false;
    Vec2 size;  // in canvas units, as drawn
};

struct Label {
    std::string path;
    std::string text;
    bool overflows = false;
    float fontSize = 0;  // in canvas units, as drawn
};

std::vector<Control> Controls();
std::vector<Label> Labels();
std::string ListTappable();              // for error messages
bool IsShown(std::string_view pathEnd);  // any UI object whose path ends so

// The object's path, in which later siblings of the same name are numbered: "Skills/Card[2]/Title".
std::string PathOf(const SceneObject& object);

// These two also find controls that are hidden. The numbers in a path may be left out.
std::vector<Ref<PointerTarget>> ControlsAt(std::string_view pathEnd);
std::vector<Ref<PointerTarget>> ControlsLabelled(std::string_view text);

// Where a finger would land on the control; nowhere if it is covered or hidden.
std::optional<Vec2> ExposedPoint(const PointerTarget& control);
// Scrolls the lists around it as a player could. Returns whether any moved.
bool ScrollIntoView(const PointerTarget& control);

Vec2 ToViewport(Vec2 worldPoint);

}  // namespace Screen
