#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

// The engine's own book-keeping of scene objects: who exists, who is due for which callback, and who is to go.
class World {
public:
    static World& Current();

    // Runs `build` with all callbacks held back, then creates what it added, in order.
    void Build(const Action& build);
    void Admit(Component& component);
    // Gives the component the callbacks that its state calls for.
    void Refresh(Component& component);
    void RefreshSubtree(SceneObject& object);

    void StartPending();
    void RunFixedUpdates() { RunPhase(Component::kFixedUpdate, &Component::FixedUpdate); }
    void RunUpdates() { RunPhase(Component::kUpdate, &Component::Update); }
    void RunLateUpdates() { RunPhase(Component::kLateUpdate, &Component::LateUpdate); }
    void SkipPhase(const Component& component, Component::Phase phase);
    void SkipContact(const Component& component, Component::Contact contact);
    // Whether the component's class may listen to the contact: until it is first told of one, it is thought to.
    bool Hears(const Component& component, Component::Contact contact) const {
        return (skippedContacts[component.classIndex] & 1 << contact) == 0;
    }
    // For one component only, until it is enabled again.
    void Pause(Component& component, Component::Phase phase);
    void Resume(Component& component, Component::Phase phase);

    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

    void Doom(SceneObject& object) { doomedObjects.emplace_back(object); }
    void Doom(Component& component) { doomedComponents.emplace_back(component); }
    void FlushDestruction();
    void DestroyRoots(bool persistentToo);
    void LoadRequestedScene();

    struct Scene {
        std::string name;
        Action build;
    };
    std::vector<Scene> scenes;
    int activeScene = -1;
    std::optional<int> requestedScene;
    Signal<const std::string&> sceneUnloaded;

    std::vector<SceneObject*> roots;
    int objectCount = 0;

private:
    void Enlist(Component& component);
    void Unlist(Component& component);
    void RunPhase(Component::Phase phase, void (Component::*callback)());
    void NotifyAll(const std::function<void(Component&)>& notify);
    void Finish(Component& component);
    void Finish(SceneObject& object);
    void Free(Component* component);
    void Free(SceneObject* object);

    int buildDepth = 0;
    std::vector<Component*> heldBack;
    std::vector<Component*> refreshStack;
    std::vector<Ref<Component>> waitingToStart;
    std::vector<Component*> phases[Component::kPhaseCount];  // with gaps where components left
    std::vector<std::uint8_t> skippedPhases;                 // by class: a bit for each phase that it doesn't override
    std::vector<std::uint8_t> skippedContacts;               // and for each contact that it doesn't listen to
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};
