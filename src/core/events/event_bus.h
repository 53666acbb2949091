#pragma once

#include <typeinfo>

#include "core/events/game_events.h"
#include "engine/scene/signal.h"

// Carries facts between the areas of the game, to whoever listens for that type of record.
//
//     EventBus::Subscribe<GameEvents::EarnGemEvent>(this, &EarnGemTask::OnGemsEarned);
//     EventBus::Publish(GameEvents::EarnGemEvent{5});
class EventBus {
public:
    // The owner is any Tracked object; subscribing the same method twice counts once.
    template <class Record, class Owner, class Method>
    static void Subscribe(Owner* owner, Method method) {
        ChannelOf(typeid(Record)).AddOnce(owner, method, [owner, method](const void* record) {
            (owner->*method)(Record(*static_cast<const Record*>(record)));
        });
    }

    template <class Record, class Method>
    static void Unsubscribe(const Tracked* owner, Method method) {
        ChannelOf(typeid(Record)).Remove(owner, method);
    }

    template <class Record>
    static void Publish(const Record& record) {
        ChannelOf(typeid(Record))(&record);
    }

    template <class Record>
    static void Clear() {
        ChannelOf(typeid(Record)).Clear();
    }
    static void ClearAll();

private:
    class Channel : public Signal<const void*> {
    public:
        explicit Channel(const std::type_info& recordType) : recordType(&recordType) {}

        template <class Method>
        void AddOnce(const Tracked* owner, Method method, Handler handler) {
            if (!Contains(owner, method)) Append(owner, IdOf(method), LoggingErrors(std::move(handler)));
        }

    private:
        std::shared_ptr<Handler> LoggingErrors(Handler handler) const;

        const std::type_info* recordType;
    };
    struct Channels;

    static Channel& ChannelOf(const std::type_info& recordType);
};
