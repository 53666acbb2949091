#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "publisher_sdk/zph/zph_signal_records.h"
#include "services/ad_analytics.h"

// Keeps what the publisher signals say of the advertisements the player met: this launch's, the previous launch's and
// the first ones since the installation, revenue and clicks, and the state of the latest advertisement. Its updates
// come from the publisher SDK's analytics events, on any thread, so one lock guards all of it. `placement` is "fs" or
// "rv".
class ZphAdsSignalsCollector {
public:
    static constexpr std::size_t kMaxAds = 20;
    static constexpr char kFirstAdsKey[] = "first_ad_sessions_key";
    static constexpr char kPreviousAdsKey[] = "prev_ad_session_key";
    static constexpr char kTotalRevenueKey[] = "total_ads_revenue_key";
    static constexpr char kFsClickCountKey[] = "fs_click_count_key";
    static constexpr char kRvClickCountKey[] = "rv_click_count_key";

    ZphAdsSignalsCollector();

    void UpdateLoadRequestInfo(const std::string& placement, const AdAnalyticsInfo& info);
    void UpdateAdLoadedInfo(const std::string& placement, const AdLoadedAnalyticsInfo& info);
    void UpdateAdShownInfo(const std::string& placement);
    void UpdateAdClickInfo(const std::string& placement, const AdAnalyticsInfo* info);
    void UpdateAdCloseInfo(const std::string& placement, const AdClosedAnalyticsInfo& info);
    void UpdateAdReviewInfo(const std::string& placement, const AdReviewAnalyticsInfo* info);
    void UpdateAdImpressionInfo(const ImpressionAnalyticsInfo& info);
    void UpdateAdIncidentInfo(const AdIncidentAnalyticsInfo& info);

    // The entries from "fs_load_index" to "is_premium", in the signals object's order.
    void AddSignals(Json& signals) const;

    int LoadRequestCount() const;
    ZphImpressionIds AdImpressionIds() const;
    Json ActiveSessionAds() const;
    Json FirstSessionsAds() const;

private:
    void Insert(const ZphAdData& ad);  // under the lock
    void RefreshPurchases();

    mutable std::mutex mutex;
    int loadRequestCount = 0;
    ZphAdsIndex adLoadedIndex;
    ZphImpressionIds adImpressionIds;
    std::vector<ZphAdData> firstAds;
    std::vector<ZphAdData> sessionAds;  // oldest first
    Json previousSessionAds;
    bool isPremium = false;
    Json purchases = Json::Array();
    ZphAdsCount clickCounts;
    ZphAdsAmount sessionRevenue;
    ZphAdsAmount totalRevenue;
    ZphLastAdsInfo lastAds;
};
