/*
 * Merges, resets and converts the records of advertisements and attribution behind the publisher
 * signals. Both stored records have two JSON forms: ToDictionary writes snake-case keys for the
 * signals object, while ToJson writes the field names that FromJson reads back. An empty text or
 * an empty optional means missing, and the helpers in the unnamed namespace carry that rule
 * through merging and storing. A key changed in ToJson must change in FromJson too, or the field
 * is lost on the next load.
 */
#include "publisher_sdk/zph/zph_signal_records.h"

#include "publisher_sdk/sdk_utilities.h"

namespace {

using SdkUtilities::AddIfNotNull;

// Fills only a gap: an optional that holds false or 0 counts as known and stays.
template <class T>
void KeepOrTake(std::optional<T>& kept, const std::optional<T>& newer) {
    if (!kept) kept = newer;
}

void KeepOrTake(std::string& kept, const std::string& newer) {
    if (kept.empty()) kept = newer;
}

Json Nullable(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

// Only nullopt becomes null, which keeps a known 0 or false apart from a missing value in the
// save.
template <class T>
Json Nullable(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

// Tests the type first, because Double(0) alone would turn a missing amount into 0: null gives
// nullopt, while a stored 0 gives 0.0.
std::optional<double> OptionalDouble(const Json& value) {
    if (!value.IsNumber()) return std::nullopt;
    return value.Double(0);
}

// Keeps three states apart after a load: null is unknown, and false is a known answer that Update
// leaves in place.
std::optional<bool> OptionalBool(const Json& value) {
    if (value.GetType() != Json::Type::Bool) return std::nullopt;
    return value.Bool(false);
}

}  // namespace

// Id and Placement are not compared or changed, so the caller has to match the two records first.
// With a Duration of 12 here and 30 in `newer`, 12 stays; with none here, 30 is taken.
void ZphAdData::Update(const ZphAdData& newer) {
    KeepOrTake(AdNetwork, newer.AdNetwork);
    KeepOrTake(Cpm, newer.Cpm);
    KeepOrTake(CreativeId, newer.CreativeId);
    KeepOrTake(ReviewCreativeId, newer.ReviewCreativeId);
    KeepOrTake(IsClicked, newer.IsClicked);
    KeepOrTake(Duration, newer.Duration);
    KeepOrTake(IsSkipped, newer.IsSkipped);
    KeepOrTake(PromotedAppId, newer.PromotedAppId);
    // Assigned without a test, so an empty date or a false flag in `newer` also overwrites what
    // was here.
    Date = newer.Date;
    IsShown = newer.IsShown;
}

Json ZphAdData::ToDictionary() const {
    // The placement and, further down, is_shown are set directly, so both keys are present
    // whatever their values.
    Json dictionary = Json::Object({{"placement", Placement}});
    AddIfNotNull(dictionary, "crea_id", CreativeId);
    AddIfNotNull(dictionary, "review_crea_id", ReviewCreativeId);
    AddIfNotNull(dictionary, "ad_network", AdNetwork);
    AddIfNotNull(dictionary, "cpm", Cpm);
    AddIfNotNull(dictionary, "date", Date);
    AddIfNotNull(dictionary, "duration", Duration);
    dictionary.Set("is_shown", SdkUtilities::ToInt(IsShown));
    AddIfNotNull(dictionary, "is_clicked", SdkUtilities::ToInt(IsClicked));
    AddIfNotNull(dictionary, "is_skipped", SdkUtilities::ToInt(IsSkipped));
    AddIfNotNull(dictionary, "promoted_app_id", PromotedAppId);
    return dictionary;
}

Json ZphAdData::ToJson() const {
    return Json::Object({{"Id", Nullable(Id)},
                         {"Placement", Nullable(Placement)},
                         {"AdNetwork", Nullable(AdNetwork)},
                         {"Cpm", Nullable(Cpm)},
                         {"CreativeId", Nullable(CreativeId)},
                         {"ReviewCreativeId", Nullable(ReviewCreativeId)},
                         {"IsShown", IsShown},
                         {"IsClicked", Nullable(IsClicked)},
                         {"Duration", Nullable(Duration)},
                         {"IsSkipped", Nullable(IsSkipped)},
                         {"Date", Nullable(Date)},
                         {"PromotedAppId", Nullable(PromotedAppId)}});
}

ZphAdData ZphAdData::FromJson(const Json& stored) {
    // Needs a type test like OptionalDouble's, since Int(0) alone would make an absent duration
    // look like 0 seconds.
    const Json& duration = stored["Duration"];
    return {.Id = stored["Id"].String(""),
            .Placement = stored["Placement"].String(""),
            .AdNetwork = stored["AdNetwork"].String(""),
            .Cpm = OptionalDouble(stored["Cpm"]),
            .CreativeId = stored["CreativeId"].String(""),
            .ReviewCreativeId = stored["ReviewCreativeId"].String(""),
            .IsShown = stored["IsShown"].Bool(false),
            .IsClicked = OptionalBool(stored["IsClicked"]),
            .Duration = duration.IsNumber() ? std::optional(duration.Int(0)) : std::nullopt,
            .IsSkipped = OptionalBool(stored["IsSkipped"]),
            .Date = stored["Date"].String(""),
            .PromotedAppId = stored["PromotedAppId"].String("")};
}

// Clears the click, skip and review state of one placement. Its promoted app and CPM stay, and so
// does the other placement; a text other than "fs" or "rv" changes nothing.
void ZphLastAdsInfo::Reset(const std::string& placement) {
    if (placement == "fs") {
        IsFsClicked = false;
        FsReviewCreativeId.clear();
    } else if (placement == "rv") {
        IsRvClicked = false;
        IsRvSkipped = false;
        RvReviewCreativeId.clear();
    }
}

Json ZphLastAdsInfo::ClickInfoDictionary() const {
    return Json::Object({{"fs", SdkUtilities::ToInt(IsFsClicked)}, {"rv", SdkUtilities::ToInt(IsRvClicked)}});
}

Json ZphAttributionData::ToDictionary() const {
    Json dictionary = Json::Object();
    AddIfNotNull(dictionary, "network", Network);
    AddIfNotNull(dictionary, "campaign", Campaign);
    AddIfNotNull(dictionary, "cost_type", CostType);
    AddIfNotNull(dictionary, "cost_amount", CostAmount);
    AddIfNotNull(dictionary, "cost_currency", CostCurrency);
    return dictionary;
}

Json ZphAttributionData::ToJson() const {
    return Json::Object({{"Network", Nullable(Network)},
                         {"Campaign", Nullable(Campaign)},
                         {"CostType", Nullable(CostType)},
                         {"CostAmount", Nullable(CostAmount)},
                         {"CostCurrency", Nullable(CostCurrency)}});
}

ZphAttributionData ZphAttributionData::FromJson(const Json& stored) {
    return {.Network = stored["Network"].String(""),
            .Campaign = stored["Campaign"].String(""),
            .CostType = stored["CostType"].String(""),
            .CostAmount = OptionalDouble(stored["CostAmount"]),
            .CostCurrency = stored["CostCurrency"].String("")};
}
