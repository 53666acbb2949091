#pragma once

#include <string>
#include <vector>

#include "publisher_sdk/zph/zph_signal_records.h"

// Keeps the publisher signals' records in the save as JSON, and turns them into the signals object's entries. A stored
// text that is missing or unreadable reads as empty.
namespace ZphSignalsHelper {

std::vector<ZphAdData> GetAdsSession(const std::string& key);
Json GetAdsSessionAsDictionary(const std::string& key);
void SaveAdsSession(const std::string& key, const std::vector<ZphAdData>& ads);
ZphAdsAmount GetAdsRevenue(const std::string& key);
void SaveAdsRevenue(const std::string& key, const ZphAdsAmount& revenue);
int GetAdsCount(const std::string& key);
void SaveAdsCount(const std::string& key, int count);
ZphAttributionData GetAttributionData(const std::string& key);
void SaveAttributionData(const std::string& key, const ZphAttributionData& data);
// The stored text, which `date` then replaces.
std::string GetAndUpdateSessionDate(const std::string& key, const std::string& date);
Json ToDictionaryList(const std::vector<ZphAdData>& ads);
// Main thread only: the first 20 purchases that the publisher's SDK knows of.
Json GetUserPurchases();

}  // namespace ZphSignalsHelper
