/*
 * Chooses the language when the manager is created and changes it when a button is tapped. Both go
 * through the saved GameLanguage code: the manager fills it if absent and reads it back, and a
 * button overwrites it before reloading the scene.
 */
#include "core/localization/localization_manager.h"

#include "core/localization/localization.h"
#include "core/localization/localization_data.h"
#include "core/localization/localization_language_code.h"
#include "engine/scene/scenes.h"
#include "engine/storage/save.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace {

using Kestrix::Distribution::LocalizationLanguageCode::kEnglish;
using Kestrix::Distribution::LocalizationLanguageCode::SystemLanguageToLanguageCode;

constexpr char kLanguageKey[] = "GameLanguage";

const LocalizationManager::Language& OfferedOrEnglish(std::string_view code) {
    for (const auto& language : LocalizationManager::LanguageDisplayNames) {
        if (language.code == code) return language;
    }
    // Relies on English standing first in the list. A Thai device maps to TH, which is not
    // offered, so it starts with EN.
    return LocalizationManager::LanguageDisplayNames[0];
}

}  // namespace

void LocalizationManager::SetGameLanguage(std::string_view languageCode) {
    Save::SetString(kLanguageKey, languageCode);
}

void LocalizationManager::OnCreated() {
    if (!Save::Has(kLanguageKey)) SetGameLanguage(OfferedOrEnglish(SystemLanguageToLanguageCode()).code);

    std::string code = Save::GetString(kLanguageKey, kEnglish);
    // IsValid comes first because Set is dereferenced right after it.
    if (!Localization::IsValid() || !Localization::Set()->Find(code)) code = kEnglish;
    Save::SetString("LanguageString", code);
    Localization::SetLanguage(code);
    if (settingsLanguageText) settingsLanguageText->text = OfferedOrEnglish(code).displayName;
}

void LanguageButton::OnStarted() {
    Get<Button>()->OnClick.Add(this, &LanguageButton::SelectLanguage);
}

void LanguageButton::SelectLanguage() {
    LocalizationManager::SetGameLanguage(languageCode);
    Localization::SetLanguage(languageCode);
    Scenes::Reload();
}
