#pragma once

#include "services/local/stand_in_screens.h"

// The screens of the on-device services. Each has a canvas of its own over everything, outlives scene loads and runs
// in real time.
class PlaceholderScreens : public StandInScreens {
public:
    void ShowAd(AdFormat format, std::function<void(AdOutcome)> done) override;
    void ShowCheckout(const StoreProduct& product, std::function<void(CheckoutOutcome)> done) override;
    void ShowPrivacy(Consent current, std::function<void(Consent)> done) override;
};
