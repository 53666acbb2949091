/*
 * Declares the screens through which the on-device services ask the player something, and a
 * version that answers from fixed values. A service passes a callback and goes on when the outcome
 * arrives.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/publisher_sdk.h"

enum class AdOutcome { Finished, Skipped, Failed };
enum class CheckoutOutcome { Confirmed, Cancelled, Deferred };

struct Consent {
    bool ads = true;
    bool analytics = true;
};

struct StoreProduct {
    std::string id;
    std::string titleKey;
    std::string price;
    bool consumable = true;
};

// Where the on-device services meet the player. Each `done` is called once.
class StandInScreens {
public:
    virtual ~StandInScreens() = default;

    virtual bool HasAds() const { return true; }
    virtual void ShowAd(AdFormat format, std::function<void(AdOutcome)> done) = 0;
    virtual void ShowCheckout(const StoreProduct& product, std::function<void(CheckoutOutcome)> done) = 0;
    virtual void ShowPrivacy(Consent current, std::function<void(Consent)> done) = 0;
};

// Gives set answers, without showing anything.
class ScriptedScreens : public StandInScreens {
public:
    // Left empty, it makes HasAds answer false, and a show requested all the same ends as Failed.
    std::optional<AdOutcome> ads = AdOutcome::Finished;  // nothing: none is loaded
    CheckoutOutcome checkout = CheckoutOutcome::Confirmed;

    bool HasAds() const override { return ads.has_value(); }
    void ShowAd(AdFormat, std::function<void(AdOutcome)> done) override { done(ads.value_or(AdOutcome::Failed)); }
    // Answers before the call returns, so callers must have their own state in order before they
    // open a screen.
    void ShowCheckout(const StoreProduct&, std::function<void(CheckoutOutcome)> done) override { done(checkout); }
    void ShowPrivacy(Consent current, std::function<void(Consent)> done) override { done(current); }
};
