/*
 * Carries components through their lives: flags on each record how far it has come, and Refresh
 * compares them with the object's state to see which callback is due. A new component enters
 * through Admit, is held while a Build runs, then waits until StartPending lists it in the phases
 * that RunPhase walks. Destruction is queued by Doom and done by FlushDestruction, last callbacks
 * first and memory after. Callbacks may re-enter this code, so flags are set before the calls they
 * guard.
 */
#include "engine/scene/world.h"

#include "engine/platform/log.h"
#include "engine/scene/faults.h"
#include "engine/scene/per_launch.h"
#include "engine/scene/running_routine.h"
#include "engine/scene/scenes.h"

namespace {
// An exception ends only this callback: the caller's loop goes on, and flags set beforehand stay,
// so a failed OnCreated is not tried again.
void Call(Component& component, void (Component::*callback)()) {
    try {
        (component.*callback)();
    } catch (...) {
        Faults::ReportCurrent(typeid(component));
    }
}
}  // namespace

World& World::Current() {
    return PerLaunch<World>();
}

// Builds nest, and only the outermost releases the components. If it throws, what it added is
// still refreshed before the error goes on to the caller.
void World::Build(const Action& build) {
    std::exception_ptr error;
    ++buildDepth;
    try {
        build();
    } catch (...) {
        error = std::current_exception();
    }
    if (--buildDepth == 0) {
        // Taken out first, since a callback below may start another Build that fills heldBack
        // anew.
        const std::vector<Component*> added = std::exchange(heldBack, {});
        for (Component* component : added) component->held = false;
        for (Component* component : added) Refresh(*component);
    }
    if (error) std::rethrow_exception(error);
}

void World::Admit(Component& component) {
    // New classes start at zero, which counts as using every phase and hearing every contact.
    // Other methods index these tables unchecked, so a component must be admitted first.
    if (component.classIndex >= Count(skippedPhases)) {
        skippedPhases.resize(component.classIndex + 1);
        skippedContacts.resize(component.classIndex + 1);
    }
    if (buildDepth > 0) {
        heldBack.push_back(&component);
        return;
    }
    component.held = false;
    Refresh(component);
}

void World::Refresh(Component& component) {
    if (component.held) return;
    const SceneObject& object = component.Object();
    if (object.activeInHierarchy && !component.created) {
        component.created = true;
        Call(component, &Component::OnCreated);
    }
    // The flag is read again because OnCreated may have switched the object off. Switching off
    // just the component doesn't stop its routines here.
    if (!object.activeInHierarchy) RunningRoutine::StopAllOf(component);

    const bool shouldLive = object.activeInHierarchy && component.switchedOn;
    if (shouldLive == component.live) return;
    component.live = shouldLive;
    if (!shouldLive) {
        Unlist(component);
        Call(component, &Component::OnDisabled);
        return;
    }
    // A component disabled and enabled again before its start is queued twice; StartPending skips
    // the second entry by its started flag.
    if (component.started) {
        Enlist(component);
    } else {
        waitingToStart.emplace_back(component);
    }
    Call(component, &Component::OnEnabled);
}

void World::RefreshSubtree(SceneObject& object) {
    // All flags change before any callback runs. Callbacks may switch other objects, which nest on the same stack.
    const std::size_t first = refreshStack.size();
    object.SpreadActive(refreshStack);
    // The end is fixed beforehand: nested calls push past it and shrink the stack back, and
    // indices outlast a reallocation.
    for (std::size_t i = first, end = refreshStack.size(); i < end; ++i) Refresh(*refreshStack[i]);
    refreshStack.resize(first);
}

void World::StartPending() {
    // The size is read on each turn, so components that OnStarted enables start in this same pass.
    // One no longer live is dropped, and Refresh queues it again when it is enabled.
    for (std::size_t i = 0; i < waitingToStart.size(); ++i) {
        Component* component = waitingToStart[i].Get();
        if (!component || !component->live || component->started) continue;
        component->started = true;
        // Listed before the callback, so that a Pause inside OnStarted finds the slot to clear.
        Enlist(*component);
        Call(*component, &Component::OnStarted);
    }
    waitingToStart.clear();
}

void World::Enlist(Component& component) {
    // A class that updates in no phase, as many do, has nothing to list.
    const std::uint8_t skipped = skippedPhases[component.classIndex];
    if (skipped == (1 << Component::kPhaseCount) - 1) return;
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        if (skipped & (1 << phase)) continue;
        component.phaseSlots[phase] = Count(phases[phase]);
        phases[phase].push_back(&component);
    }
}

// Leaves nulls, since erasing would shift the slots of those behind and upset a RunPhase in
// progress. The next RunPhase closes the gaps.
void World::Unlist(Component& component) {
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        const int slot = std::exchange(component.phaseSlots[phase], -1);
        if (slot >= 0) phases[phase][slot] = nullptr;
    }
}

// Holds for the whole class: components already listed drop out when RunPhase next packs this
// phase.
void World::SkipPhase(const Component& component, Component::Phase phase) {
    skippedPhases[component.classIndex] |= 1 << phase;
}

void World::SkipContact(const Component& component, Component::Contact contact) {
    skippedContacts[component.classIndex] |= 1 << contact;
}

void World::Pause(Component& component, Component::Phase phase) {
    const int slot = std::exchange(component.phaseSlots[phase], -1);
    if (slot >= 0) phases[phase][slot] = nullptr;
}

void World::Resume(Component& component, Component::Phase phase) {
    // One that has not started yet is listed when it starts, and a disabled one when it is enabled.
    if (!component.live || !component.started || component.phaseSlots[phase] >= 0) return;
    if (skippedPhases[component.classIndex] & (1 << phase)) return;
    component.phaseSlots[phase] = Count(phases[phase]);
    phases[phase].push_back(&component);
}

void World::RunPhase(Component::Phase phase, void (Component::*callback)()) {
    std::vector<Component*>& list = phases[phase];
    // Packs the list in place and renumbers the slots: [a, null, b, c], where c's class skips the
    // phase, becomes [a, b], with b's slot going from 2 to 1 and c's to -1.
    int kept = 0;
    for (Component* component : list) {
        if (!component) continue;
        const bool skipped = skippedPhases[component->classIndex] & (1 << phase);
        component->phaseSlots[phase] = skipped ? -1 : kept;
        if (!skipped) list[kept++] = component;
    }
    list.resize(kept);
    // Components enlisted by these callbacks land beyond kept and first run next time; those that
    // leave meanwhile turn null.
    for (int i = 0; i < kept; ++i) {
        if (list[i]) Call(*list[i], callback);
    }
}

void World::NotifyAll(const std::function<void(Component&)>& notify) {
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        if (component->created) Faults::Guard(typeid(*component.Get()), [&] { notify(*component); });
    }
}

void World::NotifyFocus(bool focused) {
    NotifyAll([&](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyPause(bool paused) {
    NotifyAll([&](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnApplicationQuit(); });
}

// Here held also marks a finished component: a second Finish returns at once and Refresh does
// nothing. One still held back by a Build gets no callbacks.
void World::Finish(Component& component) {
    component.doomed = true;
    if (std::exchange(component.held, true)) return;
    if (std::exchange(component.live, false)) {
        Unlist(component);
        Call(component, &Component::OnDisabled);
    }
    if (component.created) Call(component, &Component::OnDestroyed);
    RunningRoutine::StopAllOf(component);
}

void World::Finish(SceneObject& object) {
    for (std::size_t i = 0; i < object.components.size(); ++i) Finish(*object.components[i]);
    for (SceneObject* child : object.children) child->Destroy();
}

void World::Free(Component* component) {
    Finish(*component);  // in case a dying object's callback added it
    // Finish returns early for a component it has already seen, so routines started since then are
    // stopped here.
    RunningRoutine::StopAllOf(*component);
    std::erase(component->Object().components, component);
    component->Object().NoteComponentsChanged();
    delete component;
}

void World::Free(SceneObject* object) {
    // A child is taken off the list here because Free does not detach an object from its parent. A
    // component does erase itself, which ends the second loop.
    while (!object->children.empty()) {
        SceneObject* child = object->children.back();
        object->children.pop_back();
        Free(child);
    }
    while (!object->components.empty()) Free(object->components.back());
    delete object;
    --objectCount;
}

void World::FlushDestruction() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // Callbacks may doom more; nothing is freed until all of them have run.
        std::size_t objectsDone = 0;
        std::size_t componentsDone = 0;
        while (objectsDone < doomedObjects.size() || componentsDone < doomedComponents.size()) {
            if (componentsDone < doomedComponents.size()) {
                if (Component* component = doomedComponents[componentsDone++].Get()) Finish(*component);
            } else if (SceneObject* object = doomedObjects[objectsDone++].Get()) {
                Finish(*object);
            }
        }
        for (std::size_t i = 0; i < componentsDone; ++i) {
            if (Component* component = doomedComponents[i].Get()) Free(component);
        }
        for (std::size_t i = 0; i < objectsDone; ++i) {
            SceneObject* object = doomedObjects[i].Get();
            if (!object) continue;
            std::erase(object->Siblings(), object);
            Free(object);
        }
        // Only the handled front goes: Free can run callbacks through Finish, and what they doom
        // waits for the next round.
        doomedComponents.erase(doomedComponents.begin(), doomedComponents.begin() + componentsDone);
        doomedObjects.erase(doomedObjects.begin(), doomedObjects.begin() + objectsDone);
    }
}

void World::DestroyRoots(bool persistentToo) {
    // Dying components may create objects, which must not leak into the next scene.
    while (true) {
        for (SceneObject* root : roots) {
            if (persistentToo || !root->persistent) root->Destroy();
        }
        if (doomedObjects.empty()) return;
        FlushDestruction();
    }
}

void World::LoadRequestedScene() {
    if (!requestedScene) return;
    // Cleared before anything runs, so a request made during the unloading or the build is kept
    // for the next call.
    const int index = *std::exchange(requestedScene, std::nullopt);
    if (activeScene >= 0) {
        DestroyRoots(false);
        sceneUnloaded(scenes[activeScene].name);
    }
    activeScene = index;
    Faults::Guard(typeid(Scene), [&] { Build(scenes[index].build); });
    Log::Info("Loaded the scene {}", scenes[index].name);
}
