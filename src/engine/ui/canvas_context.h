#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

// What the groups, clips and buttons on the way down a canvas's tree do to an object. Drawing and hit tests share it,
// so what is tapped is what is seen.
struct CanvasContext {
    static CanvasContext At(const SceneObject& object);
    CanvasContext Entering(const SceneObject& child) const;

    bool IsFadedOut() const { return alpha < 0.004f; }
    bool ClipsAway(Bounds worldBounds) const;

    float alpha = 1;
    std::optional<Bounds> clip;  // in the world
    bool interactable = true;
    bool blocksTaps = true;
    bool greyed = false;
    const SceneObject* faceToGrey = nullptr;
};

Bounds Intersection(Bounds a, Bounds b);
bool HasArea(Bounds bounds);

// The component of this class on the object, if it is live.
template <class T>
T* LiveOn(const SceneObject& object) {
    T* component = object.Get<T>().Get();
    return component && component->IsLive() ? component : nullptr;
}

// Whether the canvas above draws this child; one with a canvas of its own is sorted apart.
bool BelongsToParentCanvas(const SceneObject& child);
