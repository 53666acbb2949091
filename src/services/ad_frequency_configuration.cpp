/*
 * Overlays the remote record's values on the pacing settings. Each field passes its present value
 * as the fallback, so an absent entry keeps the struct's default or what an earlier Read left.
 */
#include "services/ad_frequency_configuration.h"

#include "engine/storage/json.h"

void AdFrequencyConfiguration::Read(const Json& fields) {
    auto number = [&](const char* name, int& field) { field = fields[name].Int(field); };
    auto flag = [&](const char* name, bool& field) { field = fields[name].Bool(field); };

    number("cumulativeDelayInSecondsBeforeFirstInterstitialAd", cumulativeDelayInSecondsBeforeFirstInterstitialAd);
    number("delayInSecondsBeforeFirstInterstitialAd", delayInSecondsBeforeFirstInterstitialAd);
    number("delayInSecondsBeforeSessionFirstInterstitialAd", delayInSecondsBeforeSessionFirstInterstitialAd);
    // If this entry is absent, the default of 30 stays and AllowsInterstitials() is false; 31 is
    // the smallest value that allows them.
    number("delayInSecondsBetweenInterstitialAds", delayInSecondsBetweenInterstitialAds);
    number("maxGamesBetweenInterstitialAds", maxGamesBetweenInterstitialAds);
    number("delayInSecondsBetweenRewardedVideoAndInterstitial", delayInSecondsBetweenRewardedVideoAndInterstitial);
    flag("enableReplaceRewardedIfInterstitialCpmHigher", enableReplaceRewardedIfInterstitialCpmHigher);
    flag("enableReplaceRewardedIfNotLoaded", enableReplaceRewardedIfNotLoaded);
}
