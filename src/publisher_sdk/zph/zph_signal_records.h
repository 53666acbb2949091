#pragma once

#include <optional>
#include <string>

#include "engine/storage/json.h"

// One advertisement that the player met, as the publisher signals describe it. An empty text counts as missing.
struct ZphAdData {
    std::string Id;         // the impression's: it identifies the record
    std::string Placement;  // "fs" for an interstitial, "rv" for a rewarded video
    std::string AdNetwork;
    std::optional<double> Cpm;
    std::string CreativeId;
    std::string ReviewCreativeId;
    bool IsShown = false;
    std::optional<bool> IsClicked;
    std::optional<int> Duration;  // seconds on screen
    std::optional<bool> IsSkipped;
    std::string Date;
    std::string PromotedAppId;

    // Takes what this record does not know yet from a newer one of the same advertisement; its date and shown flag
    // always.
    void Update(const ZphAdData& newer);
    Json ToDictionary() const;  // for the signals object

    // As stored: every field by name, a missing one as null.
    Json ToJson() const;
    static ZphAdData FromJson(const Json& stored);
};

struct ZphImpressionIds {
    std::string FsId;
    std::string RvId;
    std::string CurrentAdId;
};

struct ZphAdsIndex {
    int FsIndex = 1;
    int RvIndex = 1;
};

struct ZphAdsAmount {
    double FsAmount = 0;
    double RvAmount = 0;

    Json ToDictionary() const { return Json::Object({{"fs", FsAmount}, {"rv", RvAmount}}); }
};

struct ZphAdsCount {
    int FsCount = 0;
    int RvCount = 0;
};

// The latest advertisement of each placement.
struct ZphLastAdsInfo {
    std::string FsReviewCreativeId;
    std::string RvReviewCreativeId;
    std::string FsPromotedAppId;
    std::string RvPromotedAppId;
    bool IsRvClicked = false;
    bool IsFsClicked = false;
    bool IsRvSkipped = false;
    double FsCpm = 0;
    double RvCpm = 0;

    void Reset(const std::string& placement);
    Json ClickInfoDictionary() const;
};

struct ZphPerfMetrics {
    int BadFrames = 0;
    int TerribleFrames = 0;
};

struct ZphAttributionData {
    std::string Network;
    std::string Campaign;
    std::string CostType;
    std::optional<double> CostAmount;
    std::string CostCurrency;

    Json ToDictionary() const;  // for the signals object
    Json ToJson() const;        // as stored
    static ZphAttributionData FromJson(const Json& stored);
};

struct ZphGameCount {
    int TotalSinceInstall = 0;
    int SessionCount = 0;
};
