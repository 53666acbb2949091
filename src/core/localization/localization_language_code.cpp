/*
 * Turns the device's language into one of the game's column codes. SystemLanguageToLanguageCode
 * does the mapping alone; GetLanguageCode prefers a saved code and uses the mapping only if the
 * set lacks that one. English ends both paths.
 */
#include "core/localization/localization_language_code.h"

#include "core/localization/localization_data.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/storage/save.h"

namespace Kestrix::Distribution::LocalizationLanguageCode {
namespace {

constexpr std::pair<std::string_view, std::string_view> kCodesByDeviceLanguage[] = {
    {"ar", "AR"}, {"de", "DE"}, {"es", "ES"}, {"fr", "FR"}, {"he", "HE"}, {"id", "ID"},
    {"it", "IT"}, {"ja", "JA"}, {"ko", "KO"}, {"pt", "PT"}, {"ru", "RU"}, {"th", "TH"},
};

bool WritesTraditionalChinese(const std::string& region) {
    return region == "TW" || region == "HK" || region == "MO";
}

}  // namespace

std::string SystemLanguageToLanguageCode() {
    const std::string language = Device::Current().Language();
    // Chinese is settled before the table because the region decides the script: HK gives ZH-TW,
    // while CN or an empty region gives ZH-CN.
    if (language == "zh") return WritesTraditionalChinese(Device::Current().Region()) ? "ZH-TW" : "ZH-CN";
    for (const auto& [deviceLanguage, code] : kCodesByDeviceLanguage) {
        if (language == deviceLanguage) return std::string(code);
    }
    return kEnglish;
}

std::string GetLanguageCode(const LocalizationSet& set) {
    if (std::string stored = Save::GetString("Language"); set.Find(stored)) return stored;
    std::string code = SystemLanguageToLanguageCode();
    if (set.Find(code)) return code;
    Log::Error("{} is not defined in the localization registry. Switching to English as default.", code);
    // Returned without looking it up, so the set is expected to hold English.
    return kEnglish;
}

}  // namespace Kestrix::Distribution::LocalizationLanguageCode
