#pragma once

#include <optional>

#include "services/ad_frequency_configuration.h"

// Decides whether it is time for an interstitial. `now` is real seconds since the launch.
class InterstitialPacing {
public:
    bool Allows(const AdFrequencyConfiguration& rules, double now) const;

    void CountGame(double now);
    void CountInterstitial(double now);
    void CountRewardedVideo(double now) { lastRewardedVideo = now; }

private:
    std::optional<double> lastInterstitial;
    std::optional<double> lastRewardedVideo;
    int gamesSinceInterstitial = 0;
    int secondsSaved = 0;  // of this launch, already part of the saved total
};
