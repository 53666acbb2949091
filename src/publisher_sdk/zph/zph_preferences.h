#pragma once

#include <string_view>

// The ad network's two switches of the debugger, kept in the save as 1 (on) or 0.
namespace ZphPreferences {

inline constexpr char kTestAdsKey[] = "zph_test_ads_enabled";
inline constexpr char kDebugModeKey[] = "zph_debug_mode_enabled";

bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool value);

inline bool IsTestAdsEnabled() {
    return GetBool(kTestAdsKey);
}
inline void SetTestAdsEnabled(bool enabled) {
    SetBool(kTestAdsKey, enabled);
}
inline bool IsDebugModeEnabled() {
    return GetBool(kDebugModeKey);
}
inline void SetDebugModeEnabled(bool enabled) {
    SetBool(kDebugModeKey, enabled);
}

}  // namespace ZphPreferences
