#pragma once

// What nearly every component needs comes with this header.
#include "engine/math/numbers.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/signal.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"

class Collider;
struct Collision;

// A piece of behaviour on a scene object. Subclasses declare the references and numbers that they need as public
// fields, which content/ fills, and override the callbacks that they use.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *attachedTo; }
    Vec3 Position() const { return attachedTo->Position(); }

    // A sibling component on the same object.
    template <class T>
    Ref<T> Get() const {
        return attachedTo->Get<T>();
    }

    void SetEnabled(bool enable);
    bool IsEnabled() const { return switchedOn; }
    bool IsLive() const { return live; }  // enabled, on an active object, and told so
    void Remove();                        // at the end of the frame
    bool IsBeingRemoved() const { return doomed; }

    // Runs a routine up to its first wait. It ends when it is stopped, the component is destroyed or the object is
    // deactivated; on an inactive object it does not start.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines();

    // A delayed call. Unlike a routine it survives deactivation; it is dropped when this component is destroyed.
    Tween After(float seconds, Action call);
    Tween AfterRealtime(float seconds, Action call);

protected:
    // Once, when the object is first active. The authored fields are filled, and the whole scene or template exists.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // Once, later than OnCreated and before the first update, so after the creator has initialised the component.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    // Only if OnCreated has run.
    virtual void OnDestroyed() {}

    // Contacts of this object's colliders, or of the colliders that belong to its body. The versions here tell the
    // physics that the class doesn't listen, so that its components are not asked again.
    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerExit(Collider& other);
    virtual void OnCollisionEnter(const Collision& collision);

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // The object has a new layer or parent.
    virtual void OnPlacementChanged() {}

    // A component that is idle for long stretches can leave the late updates until it has work again. Enabling it
    // brings it back as well.
    void PauseLateUpdates();
    void ResumeLateUpdates();

private:
    friend class World;
    friend class SceneObject;
    friend class ComponentQuery;
    friend class ComponentType;
    friend class ContactDispatcher;
    friend class RunningRoutine;

    enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };
    enum Contact { kTriggerEnter, kTriggerExit, kCollisionEnter };

    // Override these freely. The versions here take the component off the list, so it costs nothing from then on.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    SceneObject* attachedTo = nullptr;
    RunningRoutine* firstRoutine = nullptr;
    int classIndex = 0;
    int phaseSlots[kPhaseCount] = {-1, -1, -1};
    bool switchedOn = true;
    bool held = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool doomed = false;
};

inline void* ComponentQuery::Match(Component& component) {
    const auto index = static_cast<std::size_t>(component.classIndex);
    if (index >= offsets.size() || offsets[index] == kNotAsked) return Learn(component);
    const int offset = offsets[index];
    return offset == kNoMatch ? nullptr : reinterpret_cast<char*>(&component) + offset;
}

// Shows or hides an optional object or component's object; an empty reference is left alone.
template <class T>
void SetShown(const Ref<T>& target, bool shown) {
    if (!target) return;
    if constexpr (std::is_same_v<T, SceneObject>) {
        target->SetActive(shown);
    } else {
        target->Object().SetActive(shown);
    }
}
