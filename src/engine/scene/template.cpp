/*
 * Builds an object tree from a template's recipe and places it within the same World build. The
 * Instantiate variants differ only in that last placing step.
 */
#include "engine/scene/template.h"

#include "engine/scene/world.h"

namespace {

template <class Place>
SceneObject& BuildCopy(const Template& recipe, Ref<SceneObject> parent, Place place) {
    if (!recipe) throw std::logic_error("instantiated an empty template");
    SceneObject& object = SceneObject::Create(recipe.name, parent);
    World::Current().Build([&] {
        recipe.build(object);
        // Placing follows the recipe, so it overrides what the recipe set on the root, and it
        // precedes the end of the build, so components are created with the final pose and
        // activity.
        place(object);
    });
    return object;
}

}  // namespace

SceneObject& Instantiate(const Template& recipe, Ref<SceneObject> parent) {
    return BuildCopy(recipe, parent, [](SceneObject&) {});
}

SceneObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    return BuildCopy(recipe, parent, [&](SceneObject& object) {
        object.SetPosition(position);
        object.SetRotation(rotation);
    });
}

SceneObject& InstantiateInactive(const Template& recipe, Ref<SceneObject> parent) {
    return BuildCopy(recipe, parent, [](SceneObject& object) { object.SetActive(false); });
}
