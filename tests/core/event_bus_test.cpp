/*
 * Follows a listener's gem total through an event bus to show which handlers ran. One test changes
 * the subscriptions while an event is being delivered; the other reloads a scene between
 * subscribing and publishing.
 */
#include "core/events/event_bus.h"

#include <gtest/gtest.h>

#include "core/events/event_bus_manager.h"
#include "engine/engine.h"
#include "engine/scene/faults.h"
#include "engine/scene/scenes.h"

namespace {

using GameEvents::EarnGemEvent;

struct Listener : Tracked {
    void Count(const EarnGemEvent& earned) { gems += earned.amount; }
    void Throw(const EarnGemEvent&) { throw std::runtime_error("broken"); }
    void StopCounting(const EarnGemEvent&) { EventBus::Unsubscribe<EarnGemEvent>(this, &Listener::Count); }

    int gems = 0;
};

TEST(EventBus, DeliversOnceToThoseWhoListenedWhenItWasPublished) {
    Engine engine;
    Listener listener;
    // Placed ahead of Count, so Count is unsubscribed during the very publish that should still
    // reach it. It adds 5, not 10, although it was subscribed twice.
    EventBus::Subscribe<EarnGemEvent>(&listener, &Listener::StopCounting);
    EventBus::Subscribe<EarnGemEvent>(&listener, &Listener::Throw);
    EventBus::Subscribe<EarnGemEvent>(&listener, &Listener::Count);
    EventBus::Subscribe<EarnGemEvent>(&listener, &Listener::Count);

    EventBus::Publish(GameEvents::EarnBossCellEvent{100});
    EventBus::Publish(EarnGemEvent{5});
    // Checked before the next publish, where Throw would raise another fault.
    EXPECT_EQ(Faults::Count(), 1);
    EventBus::Publish(EarnGemEvent{7});
    EXPECT_EQ(listener.gems, 5);
}

TEST(EventBus, ForgetsTheOldScenesListenersButNotTheNewOnes) {
    Engine engine;
    Listener earlier;
    Listener later;
    Scenes::Register("Scene", [&] {
        SceneObject::Create("Bus").Add<EventBusManager>();
        EventBus::Subscribe<EarnGemEvent>(&later, &Listener::Count);
    });
    Scenes::Load(0);
    engine.Step(0);
    // Subscribed once the scene stands, so the reload must drop it; `later` is subscribed anew by
    // the scene's builder and must stay.
    EventBus::Subscribe<EarnGemEvent>(&earlier, &Listener::Count);
    Scenes::Reload();
    engine.Step(0);
    engine.Step(0);

    EventBus::Publish(EarnGemEvent{5});
    EXPECT_EQ(earlier.gems, 0);
    EXPECT_EQ(later.gems, 5);
    EXPECT_EQ(Scenes::FindAll<EventBusManager>().size(), 1u);
}

}  // namespace
