#pragma once

#include <mutex>

#include "engine/scene/component.h"
#include "engine/scene/faults.h"
#include "engine/scene/scenes.h"

bool AreSingletonsAnswering();

// Where no active T is authored: an object of its own, and a warning that starts with kBlankSingleton.
inline constexpr char kBlankSingleton[] = "(singleton) ";
SceneObject& CreateBlankSingletonObject(const std::type_info& type);

// The base of the scene's managers. `T::Instance()` is the live T: the one on an active object of the scene, or else a
// blank one made on the spot. It is empty once the game is quitting. T's own lock is held from the lookup to the
// return, so that two callers never make two; it is recursive, for a manager that is being made may ask for itself
// again, or for others that ask for it. The managers and the Refs themselves are still the main thread's: what other
// threads report reaches them through the main thread's queue.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() {
        static std::recursive_mutex lock;
        static Ref<T> instance;
        if (!AreSingletonsAnswering()) return {};
        const std::scoped_lock locked(lock);
        if (!instance) instance = Scenes::Find<T>();
        if (!instance) instance = CreateBlankSingletonObject(typeid(T)).template Add<T>();
        return instance;
    }
};
