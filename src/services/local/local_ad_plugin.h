#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/scene/ref.h"
#include "engine/storage/json.h"
#include "services/local/stand_in_screens.h"
#include "services/native_plugins.h"

// The ad network's plug-in on this device. It serves placeholder advertisements through the stand-in screens and
// reports each event, as JSON, from a thread of its own. At the start of every frame it waits until all it has
// reported has been delivered, so that the same taps still give the same game.
class LocalAdPlugin : public NativeClass, public Tracked, public std::enable_shared_from_this<LocalAdPlugin> {
public:
    static constexpr char kClassName[] = "zph.ads.ZphPlugin";

    explicit LocalAdPlugin(std::shared_ptr<StandInScreens> screens);
    ~LocalAdPlugin() override;

    NativeValue CallStatic(std::string_view method, const std::vector<NativeValue>& arguments) override;

    void WaitUntilDelivered();
    void Stop();  // what is not delivered yet is dropped

private:
    struct Slot {
        bool loaded = false;
        std::string adId;
    };

    Slot& SlotOf(AdFormat format) { return slots.at(static_cast<int>(format)); }
    Json Event(AdFormat format, const char* what, const std::string& adId) const;
    bool IsReady(AdFormat format);
    void Load(AdFormat format);
    void Show(AdFormat format);
    std::string Snapshot();
    void Post(const Json& event);
    void Deliver(std::stop_token stop);

    std::shared_ptr<StandInScreens> screens;
    std::mutex mutex;  // guards everything below
    std::condition_variable_any changed;
    std::deque<std::string> pending;
    bool delivering = false;
    std::shared_ptr<NativeCallback> callback;
    bool initialized = false;
    bool testMode = false;
    bool verboseLogging = false;
    Json parameters = Json::Object();
    Json publisherSignals = Json::Object();
    std::size_t publisherSignalsSize = 0;
    std::array<Slot, 2> slots;
    std::jthread worker;  // last, so that it stops first
};
