#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/storage/json.h"
#include "services/local/analytics_file.h"
#include "services/local/stand_in_screens.h"

// How advertisements and purchases end (`ads`, `checkout`), and the analytics events so far.
class SimulatedServices final : public ScriptedScreens, public AnalyticsSink {
public:
    // Shows the real screen, to be tapped, in place of the set answer. The privacy screen is always the real one.
    bool showsAdScreen = false;
    bool showsCheckoutScreen = false;

    std::vector<Json> events;                  // each has a "name" and a "context"
    std::function<void(const Json&)> onEvent;  // hears each event as it is recorded, in the game's frame
    std::vector<Json> EventsNamed(std::string_view name) const;

    void ShowAd(AdFormat format, std::function<void(AdOutcome)> done) override;
    void ShowCheckout(const StoreProduct& product, std::function<void(CheckoutOutcome)> done) override;
    void ShowPrivacy(Consent current, std::function<void(Consent)> done) override;

    void Record(const Json& event) override {
        events.push_back(event);
        if (onEvent) onEvent(event);
    }
    void Erase() override { events.clear(); }
};
