/*
 * Times interstitials by the seconds since the launch, the games played and two values in the
 * save. Once the gap after a rewarded video is over, Allows has one rule for a launch that already
 * had an interstitial, one for a player who saw one in an earlier launch, and one for the very
 * first. It changes nothing itself and depends on the Count methods being told of each event.
 */
#include "services/local/interstitial_pacing.h"

#include "engine/math/numbers.h"
#include "engine/storage/save.h"

namespace {
constexpr char kShownKey[] = "LocalSdk_InterstitialShown";
constexpr char kSecondsPlayedKey[] = "LocalSdk_SecondsPlayed";
}  // namespace

bool InterstitialPacing::Allows(const AdFrequencyConfiguration& rules, double now) const {
    if (lastRewardedVideo && now - *lastRewardedVideo < rules.delayInSecondsBetweenRewardedVideoAndInterstitial)
        return false;
    if (lastInterstitial) {
        // Either condition is enough: with 30 seconds and 3 games, an interstitial at second 100
        // may be followed by another at 110 if three games were counted since.
        return now - *lastInterstitial >= rules.delayInSecondsBetweenInterstitialAds ||
               gamesSinceInterstitial >= rules.maxGamesBetweenInterstitialAds;
    }
    if (Save::GetFlag(kShownKey)) {
        const int sessionDelay = rules.delayInSecondsBeforeSessionFirstInterstitialAd;
        return now >= (sessionDelay >= 0 ? sessionDelay : rules.delayInSecondsBeforeFirstInterstitialAd);
    }
    // Adds only the part of this launch not saved yet: a total of 500 that includes 40 seconds of
    // this launch gives 515 at second 55.
    const double secondsPlayed = Save::GetInt(kSecondsPlayedKey) + now - secondsSaved;
    return now >= rules.delayInSecondsBeforeFirstInterstitialAd &&
           secondsPlayed >= rules.cumulativeDelayInSecondsBeforeFirstInterstitialAd;
}

void InterstitialPacing::CountGame(double now) {
    ++gamesSinceInterstitial;
    // Both terms are truncated times, so no fraction is lost between calls: games at 40.9 and 90.2
    // add 40 and then 50.
    Save::AddInt(kSecondsPlayedKey, TruncateToInt(now) - secondsSaved);
    secondsSaved = TruncateToInt(now);
}

void InterstitialPacing::CountInterstitial(double now) {
    lastInterstitial = now;
    gamesSinceInterstitial = 0;
    Save::SetFlag(kShownKey, true);
}
