#pragma once

#include "engine/scene/component.h"
#include "engine/scene/faults.h"
#include "engine/scene/scenes.h"

bool AreSingletonsAnswering();

// Where no active T is authored: an object of its own, and a warning that starts with kBlankSingleton.
inline constexpr char kBlankSingleton[] = "(singleton) ";
SceneObject& CreateBlankSingletonObject(const std::type_info& type);

// The base of the scene's managers. `T::Instance()` is the live T: the one on an active object of the scene, or else a
// blank one made on the spot. It is empty once the game is quitting. Main thread only, like the Ref that it returns:
// what other threads report reaches the managers through the main thread's queue.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() {
        static Ref<T> instance;
        if (!AreSingletonsAnswering()) return {};
        if (!instance) instance = Scenes::Find<T>();
        if (!instance) instance = CreateBlankSingletonObject(typeid(T)).template Add<T>();
        return instance;
    }
};
