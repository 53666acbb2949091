/*
 * Routes each advertisement or checkout either to a screen that must be tapped or to the scripted
 * answer, as the flags stand at the moment of the call.
 */
#include "drive/simulated_services.h"

#include <algorithm>

#include "content/shell/placeholder_screens.h"

std::vector<Json> SimulatedServices::EventsNamed(std::string_view name) const {
    std::vector<Json> named;
    // Copies the matches in the order of recording, so the result stays filled after Erase.
    std::ranges::copy_if(events, std::back_inserter(named), [&](const Json& event) { return event["name"] == name; });
    return named;
}

void SimulatedServices::ShowAd(AdFormat format, std::function<void(AdOutcome)> done) {
    if (showsAdScreen) return PlaceholderScreens().ShowAd(format, std::move(done));
    ScriptedScreens::ShowAd(format, std::move(done));
}

void SimulatedServices::ShowCheckout(const StoreProduct& product, std::function<void(CheckoutOutcome)> done) {
    if (showsCheckoutScreen) return PlaceholderScreens().ShowCheckout(product, std::move(done));
    ScriptedScreens::ShowCheckout(product, std::move(done));
}

void SimulatedServices::ShowPrivacy(Consent current, std::function<void(Consent)> done) {
    PlaceholderScreens().ShowPrivacy(current, std::move(done));
}
