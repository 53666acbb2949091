/*
 * Moves the signal records between memory and the save, under keys that the caller chooses.
 * Records are dumped from JSON into one text and come back through Stored; counts and the session
 * date are kept as a plain integer and a plain text. Purchases are not stored here but asked from
 * the publisher's SDK on each call. A save replaces the whole value under its key, so adding one
 * advertisement means reading the list, changing it and saving it again.
 */
#include "publisher_sdk/zph/zph_signals_helper.h"

#include "engine/storage/save.h"
#include "publisher_sdk/sdk_utilities.h"
#include "services/publisher_sdk.h"
#include "services/services.h"

namespace {

constexpr std::size_t kMaxPurchases = 20;

// A text that does not parse becomes a null Json, so the readers below fall back to their
// defaults.
Json Stored(const std::string& key) {
    return Json::TryParse(Save::GetString(key)).value_or(Json());
}

// Without a default label the compiler can point out a new product type here; until it has a case,
// it reads as "Unknown".
const char* TypeName(PurchasedProductType type) {
    switch (type) {
        case PurchasedProductType::Consumable: return "Consumable";
        case PurchasedProductType::NonConsumable: return "NonConsumable";
        case PurchasedProductType::Subscription: return "Subscription";
        case PurchasedProductType::Unknown: break;
    }
    return "Unknown";
}

Json ToDictionary(const PurchasedProduct& product) {
    Json dictionary = Json::Object();
    SdkUtilities::AddIfNotNull(dictionary, "id", product.id);
    dictionary.Set("type", TypeName(product.type));
    SdkUtilities::AddIfNotNull(dictionary, "price", product.price);
    SdkUtilities::AddIfNotNull(dictionary, "currency", product.currency);
    return dictionary;
}

}  // namespace

namespace ZphSignalsHelper {

std::vector<ZphAdData> GetAdsSession(const std::string& key) {
    std::vector<ZphAdData> ads;
    // Held in a variable so that the parsed list lives as long as the loop over its items.
    const Json list = Stored(key);
    // Entries that are not objects are skipped, so the result can be shorter than the stored list.
    for (const Json& stored : list.Items())
        if (stored.IsObject()) ads.push_back(ZphAdData::FromJson(stored));
    return ads;
}

Json GetAdsSessionAsDictionary(const std::string& key) {
    return ToDictionaryList(GetAdsSession(key));
}

void SaveAdsSession(const std::string& key, const std::vector<ZphAdData>& ads) {
    Json stored = Json::Array();
    for (const ZphAdData& ad : ads) stored.Push(ad.ToJson());
    Save::SetString(key, stored.Dump());
}

ZphAdsAmount GetAdsRevenue(const std::string& key) {
    const Json stored = Stored(key);
    return {.FsAmount = stored["FsAmount"].Double(0), .RvAmount = stored["RvAmount"].Double(0)};
}

void SaveAdsRevenue(const std::string& key, const ZphAdsAmount& revenue) {
    Save::SetString(key, Json::Object({{"FsAmount", revenue.FsAmount}, {"RvAmount", revenue.RvAmount}}).Dump());
}

int GetAdsCount(const std::string& key) {
    return Save::GetInt(key);
}

void SaveAdsCount(const std::string& key, int count) {
    Save::SetInt(key, count);
}

ZphAttributionData GetAttributionData(const std::string& key) {
    return ZphAttributionData::FromJson(Stored(key));
}

void SaveAttributionData(const std::string& key, const ZphAttributionData& data) {
    Save::SetString(key, data.ToJson().Dump());
}

std::string GetAndUpdateSessionDate(const std::string& key, const std::string& date) {
    // Read before the write, or the old date would be lost. A second call with the same key
    // returns the date given to the first.
    std::string previous = Save::GetString(key);
    Save::SetString(key, date);
    return previous;
}

Json ToDictionaryList(const std::vector<ZphAdData>& ads) {
    Json list = Json::Array();
    for (const ZphAdData& ad : ads) list.Push(ad.ToDictionary());
    return list;
}

Json GetUserPurchases() {
    Json purchases = Json::Array();
    try {
        const auto products = Services::Sdk().PurchasedProducts();
        if (!products) return purchases;
        // With 25 products, indexes 0 to 19 are taken; with 3, all three.
        for (std::size_t index = 0; index < std::min(kMaxPurchases, products->size()); ++index)
            purchases.Push(ToDictionary(products->at(index)));
    } catch (const std::exception&) {
        // A new array drops the purchases already added, so a failure halfway does not give a
        // partial list.
        return Json::Array();
    }
    return purchases;
}

}  // namespace ZphSignalsHelper
