#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/date_time.h"

// What the publisher's SDK records about its advertisements, the player's attribution and the device's performance,
// and hands to those who follow its analytics events.

struct AdAnalyticsInfo {
    std::string impressionId;
    std::string adNetwork;
    std::string creativeId;
};

struct AdLoadedAnalyticsInfo : AdAnalyticsInfo {
    double interstitialCpm = 0;
    double rewardedCpm = 0;
};

struct AdClosedAnalyticsInfo : AdAnalyticsInfo {
    std::int64_t durationMilliseconds = 0;
    std::optional<bool> rewardEarned;  // rewarded advertisements only
};

struct AdReviewAnalyticsInfo : AdAnalyticsInfo {
    std::string reviewCreativeId;
};

enum class AdUnitFormat { RewardedVideo, Interstitial, Banner };

struct ImpressionAnalyticsInfo {
    std::optional<double> revenue;
    AdUnitFormat format = AdUnitFormat::RewardedVideo;
    std::string adNetwork;
};

// A report of something wrong with an advertisement. `format` is "Interstitial" or "Rewarded".
struct AdIncidentAnalyticsInfo {
    std::string format;
    std::string creativeId;
    std::string reportReasons;
    std::string userDefinedApp;
};

struct PerformanceMetricsInfo {
    int badFrames = 0;
    int terribleFrames = 0;
};

struct AttributionInfo {
    std::string network;
    std::string campaign;
    std::string costType;
    std::optional<double> costAmount;
    std::string costCurrency;
    std::string userId;
};

// What the SDK counts on the device, since the installation.
struct AnalyticsStorage {
    std::optional<DateTime> firstAppLaunch;
    int appLaunchCount = 0;
    int gameCount = 0;
    int interstitialCount = 0;  // shown
    int rewardedVideoCount = 0;
};

struct AnalyticsVisit {
    std::string id;
    int count = 0;  // visits since the installation
};

enum class PurchasedProductType { Consumable, NonConsumable, Subscription, Unknown };

struct PurchasedProduct {
    std::string id;
    PurchasedProductType type = PurchasedProductType::Unknown;
    std::optional<double> price;
    std::string currency;  // ISO code
};
