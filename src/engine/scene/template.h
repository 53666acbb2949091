#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"

// A recipe for an object. Templates with the same name are the same template.
//
//     Template Spark() {
//         return {"Spark", [](SceneObject& object) { object.Add<SpriteRenderer>().sprite = "effects/spark"; }};
//     }
struct Template {
    std::string name;
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
    bool operator==(const Template& other) const { return name == other.name; }
};

// Builds a copy. Its components are created and enabled before the call returns, already in their place.
SceneObject& Instantiate(const Template& recipe, Ref<SceneObject> parent = {});
SceneObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation = {}, Ref<SceneObject> parent = {});
// Builds a copy that is switched off: no callback runs until its first activation.
SceneObject& InstantiateInactive(const Template& recipe, Ref<SceneObject> parent = {});
