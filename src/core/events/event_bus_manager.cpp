/*
 * Keeps the first manager of a launch across scenes and lets it empty the bus at each unload, if
 * clearOnSceneChange is set.
 */
#include "core/events/event_bus_manager.h"

#include "core/events/event_bus.h"
#include "engine/platform/log.h"
#include "engine/scene/per_launch.h"
#include "engine/scene/scenes.h"

void EventBusManager::OnCreated() {
    auto& instance = PerLaunch<Ref<EventBusManager>>();
    if (instance) {
        // A later one leaves before it subscribes, so one unload doesn't clear the bus twice.
        Object().Destroy();
        return;
    }
    instance = this;
    Object().KeepAcrossScenes();
    if (!clearOnSceneChange) return;

    Scenes::Unloaded().Add(this, [](const std::string& scene) {
        EventBus::ClearAll();
        Log::Info("[EventBusManager] Cleared all event handlers on scene unload: {}", scene);
    });
}
