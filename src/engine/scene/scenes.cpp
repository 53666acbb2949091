/*
 * Registers and requests scenes and searches the loaded tree, all on state that the current World
 * holds. Load only records the wanted index and replaces nothing itself. Both searches share Walk,
 * and their visitors decide whether it goes on after a match.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/world.h"

namespace {

// Visits matches depth first until `visit` returns false.
template <class Visit>
bool Walk(const std::vector<SceneObject*>& objects, ComponentQuery& query, Include include, const Visit& visit) {
    for (const SceneObject* object : objects) {
        if (include == Include::ActiveOnly && !object->ActiveSelf()) continue;
        for (Component* component : object->Components()) {
            void* match = query.Match(*component);
            // False from the visitor ends the whole walk, as each level above passes it on.
            if (match && !visit(match)) return false;
        }
        // A skipped object takes its subtree with it, so testing each object's own flag is enough
        // on the way down from the roots.
        if (!Walk(object->Children(), query, include, visit)) return false;
    }
    return true;
}

}  // namespace

namespace Scenes {

void Register(std::string name, Action build) {
    World::Current().scenes.push_back({std::move(name), std::move(build)});
}

void Load(int index) {
    World& world = World::Current();
    // Rejected at the call, so a bad index leaves an earlier request in place. Reload before the
    // first load passes -1 and throws here.
    if (index < 0 || index >= Count(world.scenes)) throw std::out_of_range(fmt::format("there is no scene {}", index));
    world.requestedScene = index;
}

void Reload() {
    Load(ActiveIndex());
}

int ActiveIndex() {
    return World::Current().activeScene;
}

std::string ActiveName() {
    return ActiveIndex() < 0 ? "" : World::Current().scenes[ActiveIndex()].name;
}

Signal<const std::string&>& Unloaded() {
    return World::Current().sceneUnloaded;
}

const std::vector<SceneObject*>& Roots() {
    return World::Current().roots;
}

int ObjectCount() {
    return World::Current().objectCount;
}

void* FindFirst(ComponentQuery& query, Include include) {
    void* first = nullptr;
    Walk(Roots(), query, include, [&](void* match) {
        first = match;
        return false;
    });
    return first;
}

std::vector<void*> FindEvery(ComponentQuery& query, Include include) {
    std::vector<void*> found;
    Walk(Roots(), query, include, [&](void* match) {
        found.push_back(match);
        return true;
    });
    return found;
}

}  // namespace Scenes
