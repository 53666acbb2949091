#pragma once

#include <string>

#include "engine/storage/json.h"
#include "services/thread_safe_signal.h"

// One advertisement as an event of the ad network describes it. `Name` is the event's own name.
struct ZphAdInfo {
    std::string Name;
    std::string Id;
    std::string AdFormat;
    double Revenue = 0;
    std::string CreativeId;

    static ZphAdInfo From(const Json& event);
    std::string ToString() const;
};

struct ZphErrorInfo {
    int Code = -1;
    std::string Message;

    static ZphErrorInfo From(const Json& event);
    std::string ToString() const;
};

// Routes the events of the ad network's plug-in, one JSON object each, to their subscribers: on the main thread through
// `ZphEventExecutor`, except impressions, which run at once on the plug-in's thread.
class ZphSdkCallbacks {
public:
    template <class... Args>
    using Event = ThreadSafeSignal<Args...>;

    // The events of one format of advertisement.
    struct Slots {
        Event<const ZphAdInfo&> OnAdLoaded;
        Event<const ZphErrorInfo&> OnAdLoadFailed;
        Event<const ZphAdInfo&> OnAdDisplayed;
        Event<const ZphAdInfo&> OnAdClicked;
        Event<const ZphAdInfo&> OnAdImpression;
        Event<bool, const ZphAdInfo&> OnAdHidden;  // whether to reward the player
    };

    static Event<bool>& OnSdkInitialized();
    static Slots& Interstitial();
    static Slots& Rewarded();

    // Decodes and routes one event. Text that is not JSON throws.
    static void ForwardEvent(const std::string& eventPropsStr);

    template <class... Args>
    static bool CanInvokeEvent(const Event<Args...>& evt) {
        return !evt.Copy().empty();
    }

    template <class... Args, class... Params>
    static void InvokeEvent(const Event<Args...>& evt, const std::string& eventName, bool invokeInBackground,
                            const Params&... params);

private:
    static void WarnOfTooManySubscribers(const std::string& eventName);
    static void LogInvoking(const std::string& eventName, const std::string& first, const std::string& second);
    static void RunInBackground(const std::string& eventName, const std::function<void()>& handlers);
    static void Queue(std::function<void()> handlers);
};

template <class... Args, class... Params>
void ZphSdkCallbacks::InvokeEvent(const Event<Args...>& evt, const std::string& eventName, bool invokeInBackground,
                                  const Params&... params) {
    // The subscribers of this moment: a later subscription or removal does not change this event.
    const auto handlers = evt.Copy();
    if (handlers.empty()) return;
    if (handlers.size() > 5) WarnOfTooManySubscribers(eventName);
    if constexpr (sizeof...(Params) == 2) {
        const auto text = [](const auto& param) {
            if constexpr (std::is_same_v<std::decay_t<decltype(param)>, bool>) {
                return std::string(param ? "True" : "False");
            } else {
                return param.ToString();
            }
        };
        std::apply([&](const auto&... each) { LogInvoking(eventName, text(each)...); }, std::tie(params...));
    }
    auto callAll = [handlers, params...] {
        for (const auto& handler : handlers) (*handler)(params...);
    };
    if (invokeInBackground) {
        RunInBackground(eventName, callAll);
    } else {
        Queue(std::move(callAll));
    }
}
