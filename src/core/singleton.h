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
// blank one made on the spot. It is empty once the game is quitting.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() {
        static std::mutex lock;
        static Ref<T> instance;
        if (!AreSingletonsAnswering()) return {};
        std::scoped_lock locked(lock);
        if (!instance) instance = Scenes::Find<T>();
        if (!instance) instance = CreateBlankSingletonObject(typeid(T)).template Add<T>();
        return instance;
    }
};
