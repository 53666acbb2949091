#pragma once

class Json;

// The SDK's own remote record: how often interstitials may be shown. A negative delay is not used.
struct AdFrequencyConfiguration {
    int cumulativeDelayInSecondsBeforeFirstInterstitialAd = -1;
    int delayInSecondsBeforeFirstInterstitialAd = 30;
    int delayInSecondsBeforeSessionFirstInterstitialAd = -1;
    int delayInSecondsBetweenInterstitialAds = 30;
    int maxGamesBetweenInterstitialAds = 3;
    int delayInSecondsBetweenRewardedVideoAndInterstitial = 5;
    bool enableReplaceRewardedIfInterstitialCpmHigher = false;
    bool enableReplaceRewardedIfNotLoaded = false;

    void Read(const Json& fields);

    // The game takes a delay of 30 s or less to mean no interstitials at all.
    bool AllowsInterstitials() const { return delayInSecondsBetweenInterstitialAds > 30; }
};
