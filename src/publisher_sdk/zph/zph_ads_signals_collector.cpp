/*
 * Gathers the history of ads, clicks, revenue and purchases and offers it as signals. Ad events
 * update the counters and `lastAds`; a load and a close also build a ZphAdData for Insert, which
 * keeps and saves the lists of ads. AddSignals then writes the collected state into one Json. One
 * mutex guards the shared state, and Insert relies on its caller to hold it. Where a placement is
 * compared, "fs" means interstitial and any other text counts as rewarded.
 */
#include "publisher_sdk/zph/zph_ads_signals_collector.h"

#include "engine/time/date_time.h"
#include "publisher_sdk/main_thread_executor.h"
#include "publisher_sdk/sdk_utilities.h"
#include "publisher_sdk/zph/zph_logger.h"
#include "publisher_sdk/zph/zph_sdk_utils.h"
#include "publisher_sdk/zph/zph_signals_helper.h"
#include "services/publisher_sdk.h"
#include "services/services.h"

namespace {

std::string Now() {
    return SdkUtilities::ToIsoFormat(DateTime::UtcNow());
}

ZphAdData FromEvent(const std::string& placement, const AdAnalyticsInfo& info, bool shown) {
    return {.Id = info.impressionId,
            .Placement = placement,
            .AdNetwork = info.adNetwork,
            .CreativeId = info.creativeId,
            .IsShown = shown,
            .Date = Now()};
}

}  // namespace

ZphAdsSignalsCollector::ZphAdsSignalsCollector() {
    {
        const std::scoped_lock lock(mutex);
        firstAds = ZphSignalsHelper::GetAdsSession(kFirstAdsKey);
        // Must be read before the first Insert, which overwrites this key with the ads of the
        // present session.
        previousSessionAds = ZphSignalsHelper::GetAdsSessionAsDictionary(kPreviousAdsKey);
        totalRevenue = ZphSignalsHelper::GetAdsRevenue(kTotalRevenueKey);
        clickCounts = {.FsCount = ZphSignalsHelper::GetAdsCount(kFsClickCountKey),
                       .RvCount = ZphSignalsHelper::GetAdsCount(kRvClickCountKey)};
    }
    // Stays outside the locked block: on the main thread the action runs at once and takes the
    // same mutex.
    RefreshPurchases();
}

void ZphAdsSignalsCollector::UpdateLoadRequestInfo(const std::string& placement, const AdAnalyticsInfo& info) {
    const std::scoped_lock lock(mutex);
    ++loadRequestCount;
    // The latest request of either kind wins here: after "fs" with id A and "rv" with id B, the
    // current id is B, while FsId stays A.
    adImpressionIds.CurrentAdId = info.impressionId;
    (placement == "fs" ? adImpressionIds.FsId : adImpressionIds.RvId) = info.impressionId;
}

void ZphAdsSignalsCollector::UpdateAdLoadedInfo(const std::string& placement, const AdLoadedAnalyticsInfo& info) {
    try {
        ZphAdData ad = FromEvent(placement, info, false);
        const std::scoped_lock lock(mutex);
        if (placement == "fs") {
            ad.Cpm = info.interstitialCpm;
            ++adLoadedIndex.FsIndex;
        } else {
            ad.Cpm = info.rewardedCpm;
            ++adLoadedIndex.RvIndex;
        }
        // Goes in as not shown; when an ad with the same id closes, this entry is updated rather
        // than joined by a second one.
        Insert(ad);
    } catch (const std::exception&) {
        // The signals go without this advertisement.
    }
}

void ZphAdsSignalsCollector::UpdateAdShownInfo(const std::string& placement) {
    const std::scoped_lock lock(mutex);
    lastAds.Reset(placement);
}

void ZphAdsSignalsCollector::UpdateAdClickInfo(const std::string& placement, const AdAnalyticsInfo* info) {
    if (!info) return;
    const std::scoped_lock lock(mutex);
    if (placement == "fs") {
        lastAds.IsFsClicked = true;
        // Changes the count in memory only; it is saved when an ad of this placement closes.
        ++clickCounts.FsCount;
    } else {
        lastAds.IsRvClicked = true;
        ++clickCounts.RvCount;
    }
}

void ZphAdsSignalsCollector::UpdateAdReviewInfo(const std::string& placement, const AdReviewAnalyticsInfo* info) {
    if (!info) return;
    const std::scoped_lock lock(mutex);
    (placement == "fs" ? lastAds.FsReviewCreativeId : lastAds.RvReviewCreativeId) = info->reviewCreativeId;
}

void ZphAdsSignalsCollector::UpdateAdImpressionInfo(const ImpressionAnalyticsInfo& info) {
    // A report without revenue leaves the earlier CPM standing instead of replacing it with zero.
    if (!info.revenue) return;
    const std::scoped_lock lock(mutex);
    if (info.format == AdUnitFormat::Interstitial) lastAds.FsCpm = *info.revenue;
    if (info.format == AdUnitFormat::RewardedVideo) lastAds.RvCpm = *info.revenue;
}

void ZphAdsSignalsCollector::UpdateAdIncidentInfo(const AdIncidentAnalyticsInfo& info) {
    ZphLogger::LogDebug("AdIncident Info: reason='" + info.reportReasons + "', promotedApp='" + info.userDefinedApp +
                        "', creativeId='" + info.creativeId + "'");
    if (info.reportReasons.empty() || info.reportReasons.find("USER_DEFINED_APP") == std::string::npos) return;
    // An app counts as named only if it is neither empty nor "Unknown" in any casing. It is then
    // kept until the next close of the same format takes it.
    if (info.userDefinedApp.empty() || ZphSdkUtils::EqualsIgnoringCase(info.userDefinedApp, "Unknown")) return;
    const std::scoped_lock lock(mutex);
    if (info.format == "Interstitial") lastAds.FsPromotedAppId = info.userDefinedApp;
    if (info.format == "Rewarded") lastAds.RvPromotedAppId = info.userDefinedApp;
}

void ZphAdsSignalsCollector::UpdateAdCloseInfo(const std::string& placement, const AdClosedAnalyticsInfo& info) {
    try {
        ZphAdData ad = FromEvent(placement, info, true);
        // Whole seconds, with the rest cut off: 12,900 ms gives 12.
        ad.Duration = static_cast<int>(info.durationMilliseconds / 1000);
        const std::scoped_lock lock(mutex);
        // A close that does not say it rewarded counts as skipped, whatever its placement.
        lastAds.IsRvSkipped = info.rewardEarned ? !*info.rewardEarned : true;
        const bool interstitial = placement == "fs";
        // The latest impression revenue is kept: a close without a new one counts it again.
        const double cpm = interstitial ? lastAds.FsCpm : lastAds.RvCpm;
        ad.IsSkipped = interstitial ? false : lastAds.IsRvSkipped;
        ad.IsClicked = interstitial ? lastAds.IsFsClicked : lastAds.IsRvClicked;
        ad.Cpm = cpm;
        ad.ReviewCreativeId = interstitial ? lastAds.FsReviewCreativeId : lastAds.RvReviewCreativeId;
        // A reference, so that the clear below empties the stored id itself. The ad takes its copy
        // first, and the next close does not inherit this app.
        std::string& promotedApp = interstitial ? lastAds.FsPromotedAppId : lastAds.RvPromotedAppId;
        ad.PromotedAppId = promotedApp;
        (interstitial ? sessionRevenue.FsAmount : sessionRevenue.RvAmount) += cpm;
        (interstitial ? totalRevenue.FsAmount : totalRevenue.RvAmount) += cpm;
        promotedApp.clear();

        Insert(ad);
        // The total since install is saved at each close, so it carries over to the next launch;
        // the session's revenue stays in memory.
        ZphSignalsHelper::SaveAdsRevenue(kTotalRevenueKey, totalRevenue);
        if (interstitial) {
            ZphSignalsHelper::SaveAdsCount(kFsClickCountKey, clickCounts.FsCount);
        } else {
            ZphSignalsHelper::SaveAdsCount(kRvClickCountKey, clickCounts.RvCount);
        }
    } catch (const std::exception&) {
        // The signals go without this close.
    }
    // Runs after the lock is released, since the action may take the mutex on this very thread,
    // and runs even if the close could not be recorded.
    RefreshPurchases();
}

// The mutex must already be held. Ads are matched by Id in both lists, so an ad that is loaded and
// later closed fills one place in each.
void ZphAdsSignalsCollector::Insert(const ZphAdData& ad) {
    const auto sameAd = [&](const ZphAdData& kept) { return kept.Id == ad.Id; };
    if (const auto queued = std::ranges::find_if(sessionAds, sameAd); queued != sessionAds.end()) {
        queued->Update(ad);
    } else {
        // Drops the oldest ad, so this list follows the latest `kMaxAds`, whereas `firstAds` below
        // stops growing once it is full.
        if (sessionAds.size() >= kMaxAds) sessionAds.erase(sessionAds.begin());
        sessionAds.push_back(ad);
    }
    // Saved under the "previous" key at every change, so that the next launch finds this session's
    // ads there.
    ZphSignalsHelper::SaveAdsSession(kPreviousAdsKey, sessionAds);

    if (const auto first = std::ranges::find_if(firstAds, sameAd); first != firstAds.end()) {
        first->Update(ad);
    } else if (firstAds.size() < kMaxAds) {
        firstAds.push_back(ad);
    } else {
        // The list is full and the ad is not in it, so nothing changed and there is nothing to
        // save.
        return;
    }
    ZphSignalsHelper::SaveAdsSession(kFirstAdsKey, firstAds);
}

void ZphAdsSignalsCollector::RefreshPurchases() {
    // The service and the purchases are read on the main thread. Called from another thread, this
    // returns before the fields are updated; they follow at the start of a later frame.
    MainThreadExecutor::Execute([this] {
        const bool premium = Services::Sdk().IsPremium();
        Json userPurchases = ZphSignalsHelper::GetUserPurchases();
        // Taken only after both reads, so other threads wait just for the two assignments.
        const std::scoped_lock lock(mutex);
        isPremium = premium;
        purchases = std::move(userPurchases);
    });
}

void ZphAdsSignalsCollector::AddSignals(Json& signals) const {
    // Fetched before the lock, so the mutex is not held during the call into the service.
    const AnalyticsStorage storage = Services::Sdk().GetAnalyticsStorage();
    const std::scoped_lock lock(mutex);
    signals.Set("fs_load_index", adLoadedIndex.FsIndex);
    signals.Set("rv_load_index", adLoadedIndex.RvIndex);
    signals.Set("fs_count_since_install", storage.interstitialCount);
    signals.Set("rv_count_since_install", storage.rewardedVideoCount);
    signals.Set("fs_click_count_since_install", clickCounts.FsCount);
    signals.Set("rv_click_count_since_install", clickCounts.RvCount);
    signals.Set("rev_gen", sessionRevenue.ToDictionary());
    // Covers this session too, because each close adds its CPM to both amounts.
    signals.Set("rev_gen_since_install", totalRevenue.ToDictionary());
    // A missing id leaves its key out altogether, unlike the counters, which are written even at
    // 0.
    SdkUtilities::AddIfNotNull(signals, "yxo_impression_id", adImpressionIds.CurrentAdId);
    SdkUtilities::AddIfNotNull(signals, "yxo_fs_impression_id", adImpressionIds.FsId);
    SdkUtilities::AddIfNotNull(signals, "yxo_rv_impression_id", adImpressionIds.RvId);
    signals.Set("count_req", loadRequestCount);
    signals.Set("has_last_click", lastAds.ClickInfoDictionary());
    signals.Set("last_x_session_desc", ZphSignalsHelper::ToDictionaryList(sessionAds));
    // Stays as it was read at construction, although the stored key has since been overwritten by
    // this session's ads.
    signals.Set("prev_x_session_desc", previousSessionAds);
    signals.Set("first_x_session_desc", ZphSignalsHelper::ToDictionaryList(firstAds));
    signals.Set("has_skip_prior_rv", SdkUtilities::ToInt(lastAds.IsRvSkipped));
    // As of the last refresh, which happens at construction and after each close, so a purchase
    // made since then is not in it yet.
    signals.Set("purchase_since_install", purchases);
    signals.Set("is_premium", SdkUtilities::ToInt(isPremium));
}

int ZphAdsSignalsCollector::LoadRequestCount() const {
    const std::scoped_lock lock(mutex);
    return loadRequestCount;
}

ZphImpressionIds ZphAdsSignalsCollector::AdImpressionIds() const {
    const std::scoped_lock lock(mutex);
    // Copied while the lock is held, so the caller gets a consistent set of ids that later
    // requests do not change.
    return adImpressionIds;
}

Json ZphAdsSignalsCollector::ActiveSessionAds() const {
    const std::scoped_lock lock(mutex);
    // Converted under the lock; the list cannot change halfway through.
    return ZphSignalsHelper::ToDictionaryList(sessionAds);
}

Json ZphAdsSignalsCollector::FirstSessionsAds() const {
    const std::scoped_lock lock(mutex);
    return ZphSignalsHelper::ToDictionaryList(firstAds);
}
