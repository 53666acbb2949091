/*
 * Keeps one channel per record type for the current launch, made when that type is first used, and
 * wraps each handler so that its exceptions are logged under the record's name.
 */
#include "core/events/event_bus.h"

#include <map>
#include <typeindex>

#include "engine/platform/log.h"
#include "engine/scene/faults.h"
#include "engine/scene/per_launch.h"

namespace {

std::string ShortName(const std::type_info& type) {
    std::string name = ClassName(type);
    // GameEvents::EarnGemEvent becomes EarnGemEvent; without a colon, npos + 1 is 0 and the whole
    // name stays.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

struct EventBus::Channels {
    std::map<std::type_index, Channel> byRecord;
};

EventBus::Channel& EventBus::ChannelOf(const std::type_info& recordType) {
    // A map's entries keep their address when others are added, so a returned channel stays valid.
    return PerLaunch<Channels>().byRecord.try_emplace(recordType, recordType).first->second;
}

void EventBus::ClearAll() {
    for (auto& [recordType, channel] : PerLaunch<Channels>().byRecord) channel.Clear();
}

std::shared_ptr<EventBus::Channel::Handler> EventBus::Channel::LoggingErrors(Handler handler) const {
    return std::make_shared<Handler>([handler = std::move(handler), type = recordType](const void* record) {
        try {
            handler(record);
        } catch (const std::exception& error) {
            Log::Error("[EventBus] Error invoking handler for {}: {}", ShortName(*type), error.what());
            throw;  // the signal counts the fault and goes on to the next handler
        }
    });
}
