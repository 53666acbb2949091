#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/signal.h"

// The scenes of the program, and searches through the loaded one.
namespace Scenes {

// Adds a scene; its index is the number of scenes registered before it.
void Register(std::string name, Action build);

// At the end of the frame: the old objects go, Unloaded is raised, the new scene is built whole, and then all its
// components are created, and later started, in the order in which they were added.
void Load(int index);
void Reload();
int ActiveIndex();  // -1 before the first load
std::string ActiveName();
Signal<const std::string&>& Unloaded();

const std::vector<SceneObject*>& Roots();
int ObjectCount();

void* FindFirst(ComponentQuery& query, Include include);
std::vector<void*> FindEvery(ComponentQuery& query, Include include);

// Walks the whole tree: keep the result rather than searching every frame. Also works while a scene is being built.
template <class T>
Ref<T> Find(Include include = Include::ActiveOnly) {
    return static_cast<T*>(FindFirst(ComponentQuery::For<T>(), include));
}

template <class T>
std::vector<Ref<T>> FindAll(Include include = Include::ActiveOnly) {
    return SceneObject::AsRefs<T>(FindEvery(ComponentQuery::For<T>(), include));
}

}  // namespace Scenes
