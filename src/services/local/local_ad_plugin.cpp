/*
 * Plays the part of a native ad plug-in with placeholder advertisements: methods arrive by name in
 * CallStatic, and results go back as JSON events to the callback given to initialize. Load and
 * Show pass their events to Post, which queues them for a worker thread, and Deliver invokes the
 * callback there in the order of posting. At each frame start WaitUntilDelivered holds the frame
 * until the queue is empty. One mutex guards the slots, settings and queue; it is released before
 * Post, the callback or ShowAd is called.
 */
#include "services/local/local_ad_plugin.h"

#include "engine/engine.h"
#include "engine/storage/save.h"

namespace {

// What a placeholder earns: a rewarded one more than an interstitial.
constexpr std::array kCpm = {12.0, 6.0};
constexpr int kNoFill = 204;
constexpr char kServedKey[] = "LocalAdPlugin_Served";

// Throws if the argument is missing or of another type. The reference is valid only as long as the
// argument list.
const std::string& Text(const std::vector<NativeValue>& arguments, std::size_t index) {
    return std::get<std::string>(arguments.at(index));
}

bool Flag(const std::vector<NativeValue>& arguments) {
    return std::get<bool>(arguments.at(0));
}

}  // namespace

LocalAdPlugin::LocalAdPlugin(std::shared_ptr<StandInScreens> screens) : screens(std::move(screens)) {
    Engine::FrameBegan().Add(this, &LocalAdPlugin::WaitUntilDelivered);
    Engine::Quitting().Add(this, &LocalAdPlugin::Stop);
}

// The worker uses this object's mutex, queue and callback, so it must end before they are
// destroyed.
LocalAdPlugin::~LocalAdPlugin() {
    Stop();
}

NativeValue LocalAdPlugin::CallStatic(std::string_view method, const std::vector<NativeValue>& arguments) {
    // Lets one branch serve both formats: "showRewardedAd" gives RewardedVideo, and a name outside
    // the pair gives nullopt, so the next branch is tried.
    const auto format = [&](std::string_view interstitial, std::string_view rewarded) -> std::optional<AdFormat> {
        if (method == interstitial) return AdFormat::Interstitial;
        if (method == rewarded) return AdFormat::RewardedVideo;
        return std::nullopt;
    };
    if (method == "initialize") {
        const std::scoped_lock lock(mutex);
        callback = std::get<std::shared_ptr<NativeCallback>>(arguments.at(0));
        initialized = true;
    } else if (method == "isInitialized") {
        const std::scoped_lock lock(mutex);
        return initialized;
    } else if (method == "setPublisherSignal") {
        const std::scoped_lock lock(mutex);
        publisherSignals.Set(Text(arguments, 0), Text(arguments, 1));
    } else if (method == "setPublisherSignals") {
        const std::scoped_lock lock(mutex);
        // Text that does not parse becomes an empty object, to which setPublisherSignal can still
        // add.
        publisherSignals = Json::TryParse(Text(arguments, 0)).value_or(Json::Object());
        publisherSignalsSize = Text(arguments, 0).size();
    } else if (method == "setVerboseLogging") {
        const std::scoped_lock lock(mutex);
        verboseLogging = Flag(arguments);
    } else if (method == "setTestMode") {
        const std::scoped_lock lock(mutex);
        testMode = Flag(arguments);
    } else if (method == "setSdkParameter") {
        const std::scoped_lock lock(mutex);
        parameters.Set(Text(arguments, 0), Text(arguments, 1));
    } else if (method == "logSdkDebugInfo") {
        return Snapshot();
    } else if (const auto loading = format("loadInterstitial", "loadRewardedAd")) {
        Load(*loading);
    } else if (const auto asked = format("isInterstitialReady", "isRewardedAdReady")) {
        return IsReady(*asked);
    } else if (const auto showing = format("showInterstitial", "showRewardedAd")) {
        Show(*showing);
    } else {
        throw std::runtime_error(fmt::format("{} has no method {}", kClassName, method));
    }
    // Waits until the branch's lock has ended, because Post locks the same mutex. The callback
    // must be stored by now, or Post would drop the event.
    if (method == "initialize")
        Post(Json::Object({{"name", "OnSdkInitializedEvent"}, {"isSuccessfullyInitialized", true}}));
    return {};
}

// A rewarded "Loaded" is named "OnRewardedAdLoadedEvent". The format's number indexes kCpm, so the
// order of its entries has to follow the enum.
Json LocalAdPlugin::Event(AdFormat format, const char* what, const std::string& adId) const {
    const bool rewarded = format == AdFormat::RewardedVideo;
    const std::string name = fmt::format("{}{}Event", rewarded ? "OnRewardedAd" : "OnInterstitial", what);
    return Json::Object({{"name", name},
                         {"id", adId},
                         {"adFormat", rewarded ? "REWARDED" : "INTER"},
                         {"revenue", kCpm.at(static_cast<int>(format))},
                         {"creativeId", rewarded ? "placeholder-video" : "placeholder-card"}});
}

bool LocalAdPlugin::IsReady(AdFormat format) {
    const std::scoped_lock lock(mutex);
    // A placeholder can be shown only while the device has advertisements at all.
    return SlotOf(format).loaded && screens->HasAds();
}

// Answers at once, with the event built under the lock and posted after it. A failed load leaves
// the slot as it was; a repeated one gives it a new id.
void LocalAdPlugin::Load(AdFormat format) {
    Json event;
    {
        const std::scoped_lock lock(mutex);
        Slot& slot = SlotOf(format);
        if (!initialized || !screens->HasAds()) {
            event = Event(format, "LoadFailed", "");
            event.Set("errorCode", initialized ? kNoFill : -1);
            event.Set("errorMessage", initialized ? "No placeholder to serve" : "The plug-in is not initialised");
        } else {
            slot.loaded = true;
            // Unique across launches too, since the publisher signals keep advertisements since the installation.
            slot.adId =
                fmt::format("{}-{}", format == AdFormat::RewardedVideo ? "rv" : "fs", Save::AddInt(kServedKey, 1));
            event = Event(format, "Loaded", slot.adId);
        }
    }
    Post(event);
}

void LocalAdPlugin::Show(AdFormat format) {
    std::string adId;
    {
        const std::scoped_lock lock(mutex);
        Slot& slot = SlotOf(format);
        if (slot.loaded && screens->HasAds()) adId = slot.adId;
        // Cleared even when nothing can be shown, so a load serves at most one Show.
        slot.loaded = false;
    }
    // Hidden without being displayed: it could not be shown.
    Json hidden = Event(format, "Hidden", adId);
    if (adId.empty()) {
        hidden.Set("rewardUser", false);
        return Post(hidden);
    }
    // Shared by this call and the screens' answer, which may come during ShowAd or after Show has
    // returned.
    struct Showing {
        bool answered = false;
        bool displayed = false;
    };
    auto showing = std::make_shared<Showing>();
    const auto display = [this, format, adId, showing] {
        showing->displayed = true;
        Post(Event(format, "Displayed", adId));
        Json impression = Event(format, "Impression", adId);
        // A CPM is the price of a thousand impressions, so 12 becomes 0.012 for this one.
        impression.Set("revenue", kCpm.at(static_cast<int>(format)) / 1000);
        Post(impression);
    };
    // The answer can outlive the plug-in, so it checks this pointer first. The object has to be
    // owned by a shared_ptr, or the pointer is expired from the start and no close is reported.
    const std::weak_ptr<LocalAdPlugin> alive = weak_from_this();
    screens->ShowAd(format, [=, this](AdOutcome outcome) {
        if (alive.expired()) return;
        showing->answered = true;
        // An answer given during ShowAd comes before the display call at the end, so Displayed and
        // Impression are posted here to keep them ahead of Hidden.
        if (outcome != AdOutcome::Failed && !showing->displayed) display();
        Json closed = hidden;
        if (outcome == AdOutcome::Failed && !showing->displayed) closed.Set("rewardUser", false);
        // An interstitial's close says nothing of a reward.
        if (format == AdFormat::RewardedVideo) closed.Set("rewardUser", outcome == AdOutcome::Finished);
        Post(closed);
    });
    // No answer yet means that the advertisement is on screen. A failure answered during ShowAd
    // skips this, and Hidden is then the only event.
    if (!showing->answered) display();
}

// Reads the slots without asking the screens, so a format can count as loaded here while IsReady
// gives false.
std::string LocalAdPlugin::Snapshot() {
    const std::scoped_lock lock(mutex);
    return Json::Object({{"plugin", kClassName},
                         {"initialized", initialized},
                         {"testMode", testMode},
                         {"verboseLogging", verboseLogging},
                         {"interstitialLoaded", slots[static_cast<int>(AdFormat::Interstitial)].loaded},
                         {"rewardedLoaded", slots[static_cast<int>(AdFormat::RewardedVideo)].loaded},
                         {"sdkParameters", parameters},
                         {"publisherSignalsBytes", static_cast<std::int64_t>(publisherSignalsSize)}})
        .Dump(2);
}

void LocalAdPlugin::Post(const Json& event) {
    const std::scoped_lock lock(mutex);
    if (!callback) return;
    // Started by the first event, and again by one that follows a Stop; the lock keeps it to one
    // worker at a time.
    if (!worker.joinable()) worker = std::jthread([this](std::stop_token stop) { Deliver(stop); });
    pending.push_back(event.Dump());
    // Wakes every waiter, since the worker and WaitUntilDelivered share this condition with
    // different predicates.
    changed.notify_all();
}

void LocalAdPlugin::Deliver(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // After a stop request the wait still returns true while events are pending, so the loop ends
    // only on an empty queue.
    while (changed.wait(lock, stop, [this] { return !pending.empty(); })) {
        const std::string event = std::move(pending.front());
        pending.pop_front();
        // Marks an event that has left the queue but is not handled yet; without it
        // WaitUntilDelivered would return too early.
        delivering = true;
        const std::shared_ptr<NativeCallback> target = callback;
        // Unlocked so that the callback may call the plug-in again. The copied pointer keeps the
        // callback alive if initialize replaces it meanwhile.
        lock.unlock();
        target->Invoke("onEvent", event);
        lock.lock();
        delivering = false;
        changed.notify_all();
    }
}

// A callback that waited for the thread running this would block both for good.
void LocalAdPlugin::WaitUntilDelivered() {
    std::unique_lock lock(mutex);
    if (!worker.joinable()) return;
    changed.wait(lock, [this] { return pending.empty() && !delivering; });
}

// Discards the waiting events first, because Deliver would otherwise still hand them over; one
// already being delivered is finished. The join is outside the lock, which the worker needs to
// leave its wait. A second call finds no worker and does nothing more.
void LocalAdPlugin::Stop() {
    {
        const std::scoped_lock lock(mutex);
        pending.clear();
    }
    if (worker.joinable()) {
        worker.request_stop();
        worker.join();
    }
}
