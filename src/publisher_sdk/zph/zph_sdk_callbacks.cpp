/*
 * Decodes the plug-in's events and raises them in the slots that subscribers fill. ForwardEvent
 * parses the JSON, handles the initialisation event itself and offers other names to Route, first
 * as interstitial, then as rewarded. Route picks the slot by event name, and InvokeEvent copies
 * the subscribers, then either runs them at once through RunInBackground or hands them to the main
 * thread through Queue.
 */
#include "publisher_sdk/zph/zph_sdk_callbacks.h"

#include "engine/scene/per_launch.h"
#include "publisher_sdk/zph/zph_event_executor.h"
#include "publisher_sdk/zph/zph_logger.h"
#include "publisher_sdk/zph/zph_sdk_utils.h"

namespace {

struct AllSlots {
    ZphSdkCallbacks::Event<bool> onSdkInitialized;
    ZphSdkCallbacks::Slots interstitial;
    ZphSdkCallbacks::Slots rewarded;
};

AllSlots& Current() {
    return PerLaunch<AllSlots>();
}

constexpr char kInitialized[] = "OnSdkInitializedEvent";

// The names of one format's events, in the order of `Slots`.
struct EventNames {
    const char* loaded;
    const char* loadFailed;
    const char* displayed;
    const char* clicked;
    const char* impression;
    const char* hidden;
};

// The names fill the fields by position: two swapped here would still compile and raise the wrong
// slot.
constexpr EventNames kInterstitialNames{"OnInterstitialLoadedEvent",     "OnInterstitialLoadFailedEvent",
                                        "OnInterstitialDisplayedEvent",  "OnInterstitialClickedEvent",
                                        "OnInterstitialImpressionEvent", "OnInterstitialHiddenEvent"};
constexpr EventNames kRewardedNames{"OnRewardedAdLoadedEvent",     "OnRewardedAdLoadFailedEvent",
                                    "OnRewardedAdDisplayedEvent",  "OnRewardedAdClickedEvent",
                                    "OnRewardedAdImpressionEvent", "OnRewardedAdHiddenEvent"};

// Whether `name` is one of this format's events; if so it has been raised.
bool Route(const ZphSdkCallbacks::Slots& slots, const EventNames& names, const std::string& name, const Json& event) {
    // Decoded before the name is known to match; missing fields take defaults, so this also works
    // for a failure event.
    const ZphAdInfo ad = ZphAdInfo::From(event);
    if (name == names.loaded) {
        ZphSdkCallbacks::InvokeEvent(slots.OnAdLoaded, name, false, ad);
    } else if (name == names.loadFailed) {
        ZphSdkCallbacks::InvokeEvent(slots.OnAdLoadFailed, name, false, ZphErrorInfo::From(event));
    } else if (name == names.displayed) {
        ZphSdkCallbacks::InvokeEvent(slots.OnAdDisplayed, name, false, ad);
    } else if (name == names.clicked) {
        ZphSdkCallbacks::InvokeEvent(slots.OnAdClicked, name, false, ad);
    } else if (name == names.impression) {
        // The true makes the handlers run before this call returns, on the thread that delivered
        // the event, so they must not rely on being on the main thread.
        ZphSdkCallbacks::InvokeEvent(slots.OnAdImpression, name, true, ad);
    } else if (name == names.hidden) {
        // An event that does not say counts as a reward.
        const bool rewardUser = ZphSdkUtils::GetBoolFromDictionary(event, "rewardUser", true);
        // Either false or "false" withholds the reward, while the number 0 reads as neither word
        // and still gives it.
        ZphSdkCallbacks::InvokeEvent(slots.OnAdHidden, name, false, rewardUser, ad);
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Revenue may come as a number or as text: "0.0125" gives 0.0125, unreadable text gives 0.
ZphAdInfo ZphAdInfo::From(const Json& event) {
    using namespace ZphSdkUtils;
    return {.Name = GetStringFromDictionary(event, "name", ""),
            .Id = GetStringFromDictionary(event, "id", ""),
            .AdFormat = GetStringFromDictionary(event, "adFormat", ""),
            .Revenue = GetDoubleFromDictionary(event, "revenue", 0),
            .CreativeId = GetStringFromDictionary(event, "creativeId", "")};
}

std::string ZphAdInfo::ToString() const {
    return fmt::format("[ZphAdInfo: name={}, id={}, adFormat={}, revenue={}, creativeId={}]", Name, Id, AdFormat,
                       Revenue, CreativeId);
}

// A code sent as "204" becomes 204; one that is absent, fractional or not a number becomes -1.
ZphErrorInfo ZphErrorInfo::From(const Json& event) {
    return {.Code = ZphSdkUtils::GetIntFromDictionary(event, "errorCode", -1),
            .Message = ZphSdkUtils::GetStringFromDictionary(event, "errorMessage", "")};
}

std::string ZphErrorInfo::ToString() const {
    return fmt::format("[ErrorInfo code: {}, message: {}]", Code, Message);
}

ZphSdkCallbacks::Event<bool>& ZphSdkCallbacks::OnSdkInitialized() {
    return Current().onSdkInitialized;
}

ZphSdkCallbacks::Slots& ZphSdkCallbacks::Interstitial() {
    return Current().interstitial;
}

ZphSdkCallbacks::Slots& ZphSdkCallbacks::Rewarded() {
    return Current().rewarded;
}

void ZphSdkCallbacks::ForwardEvent(const std::string& eventPropsStr) {
    const Json event = Json::Parse(eventPropsStr, "the ad network's event");
    if (event.IsNull()) return ZphLogger::LogError("Failed to forward event due to invalid event data");
    if (!event.IsObject()) event.Reject("an event is a JSON object");

    const std::string name = ZphSdkUtils::GetStringFromDictionary(event, "name", "");
    if (name.empty()) return ZphLogger::LogError("Event name is missing in the forwarded event data");
    if (name == kInitialized) {
        // Unlike the reward, silence here counts as failure.
        const bool succeeded = ZphSdkUtils::GetBoolFromDictionary(event, "isSuccessfullyInitialized", false);
        return InvokeEvent(OnSdkInitialized(), name, false, succeeded);
    }
    // The first format that knows the name ends the search, so an event is raised for one format
    // at most.
    if (Route(Interstitial(), kInterstitialNames, name, event) || Route(Rewarded(), kRewardedNames, name, event))
        return;
    ZphLogger::LogWarning("Unknown ZPH Ads event fired: " + name);
}

// Only a warning: with six subscribers all six are still called.
void ZphSdkCallbacks::WarnOfTooManySubscribers(const std::string& eventName) {
    ZphLogger::LogWarning("Event " + eventName + " has too many subscribers (>5)");
}

void ZphSdkCallbacks::LogInvoking(const std::string& eventName, const std::string& first, const std::string& second) {
    ZphLogger::LogDebug(fmt::format("Invoking event: {}. Params: {}, {}", eventName, first, second));
}

// Catching here lets the log name the event that failed. One try covers the whole list, so if the
// second of three handlers throws, the third is not called for this event.
void ZphSdkCallbacks::RunInBackground(const std::string& eventName, const std::function<void()>& handlers) {
    try {
        handlers();
    } catch (...) {
        ZphLogger::LogError(fmt::format("Error in event: {}, {}", eventName, ZphLogger::CurrentFailure()));
    }
}

// The closure holds copies of the subscribers and parameters, so it can run after ForwardEvent has
// returned and its JSON is gone.
void ZphSdkCallbacks::Queue(std::function<void()> handlers) {
    ZphEventExecutor::ExecuteOnMainThread(std::move(handlers));
}
