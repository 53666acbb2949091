#pragma once

#include <functional>
#include <string>

#include "services/publisher_sdk.h"

// An ad network that the publisher's SDK starts and drives itself: it loads and shows through it, and hears what became
// of each advertisement. Reports arrive on the main thread, except impressions, which come at once on the network's own
// thread.
class AdNetwork {
public:
    struct Ad {
        std::string id;  // the impression's
        std::string creativeId;
        double revenue = 0;
    };

    struct Listener {
        std::function<void(bool succeeded)> initialized;
        std::function<void(AdFormat, const Ad&)> loaded;
        std::function<void(AdFormat, int code, const std::string& message)> loadFailed;
        std::function<void(AdFormat, const Ad&)> displayed;
        std::function<void(AdFormat, const Ad&)> clicked;
        std::function<void(AdFormat, const Ad&)> impression;
        std::function<void(AdFormat, bool rewardUser, const Ad&)> hidden;  // also when it could not be displayed
    };

    virtual ~AdNetwork() = default;

    virtual std::string Name() const = 0;
    // Called once, with the player's consent to the collection of data.
    virtual void Start(bool consent, Listener listener) = 0;
    virtual void Load(AdFormat format) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format) = 0;
};
