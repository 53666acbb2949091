/*
 * Holds the parts of Singleton that need no template: the check for quitting, and the blank object
 * for a manager the scene lacks.
 */
#include "core/singleton.h"

#include "engine/engine.h"
#include "engine/platform/log.h"

bool AreSingletonsAnswering() {
    return !Engine::IsQuitting();
}

SceneObject& CreateBlankSingletonObject(const std::type_info& type) {
    SceneObject& object = SceneObject::Create(kBlankSingleton + ClassName(type));
    Log::Warning("{} was made blank, for the scene has no active one", object.name);
    return object;
}
