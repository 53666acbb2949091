#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/localization/placeholders.h"
#include "engine/scene/signal.h"

namespace Kestrix::Distribution {

struct LocalizationSet;

// Looks up the texts that the player reads. Language codes are in upper case; an empty one means the current language.
class Localization {
public:
    // An unknown key gives the empty text.
    static std::string GetTranslation(std::string_view key, std::string_view languageCode = {}, bool logError = true);
    static bool KeyExist(std::string_view key);

    static void SetLanguage(std::string_view langCode);
    static void SetForcedLanguage(std::string_view langCode);  // overrides the chosen language, for developers
    static void TranslateAll();
    static Signal<>& LanguageChanged();

    static std::string LanguageCode();
    static bool IsRightToLeftLanguage();
    static bool IsValid();
    static std::vector<std::string> LanguageCodes();
    static std::vector<std::string> TranslationKeys();
    static const LocalizationSet* Set();

    // For trying layouts: the widest of a key's translations.
    static std::string GetLongestString(std::string_view key);
    static int GetRoughLength(std::string_view word);

    // Every unknown key that was looked up in this launch.
    static std::vector<std::string> MissingKeys();
};

}  // namespace Kestrix::Distribution

using Kestrix::Distribution::Localization;
