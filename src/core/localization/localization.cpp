/*
 * Answers text look-ups from one state per launch, which Service sets up at the first call that
 * needs it. Setting up mounts the selected sheet's set, picks the language and translates what the
 * scenes already hold. A look-up then checks the key, settles the language, where a forced one
 * goes before the chosen one unless the caller names another, and reads the text from that
 * language's registry. A change of language translates the components first and then tells the
 * listeners.
 */
#include "core/localization/localization.h"

#include <set>
#include <stdexcept>

#include "core/localization/localization_data.h"
#include "core/localization/localization_debugger.h"
#include "core/localization/localization_language_code.h"
#include "core/localization/translator.h"
#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/scene/per_launch.h"
#include "engine/scene/scenes.h"

namespace Kestrix::Distribution {
namespace {

struct State : Tracked {
    void Initialise();
    void Mount();

    bool initialised = false;
    std::string languageCode = LocalizationLanguageCode::kEnglish;
    std::string forcedLanguage;
    std::shared_ptr<const LocalizationSet> set;
    Ref<LocalizationDebugger> debugger;
    Signal<> languageChanged;
    std::set<std::string> missingKeys;
};

void State::Initialise() {
    // Set first, because TranslateAll below comes back through Service, which would otherwise
    // start this again without end.
    initialised = true;
    LocalizationIO::SheetChanged().Add(this, &State::Mount);
    Mount();
    if (!set) {
        Log::Error("No valid Localization dataset could be load.");
        // The language stays English here, and Set tries to mount again at each later call until
        // it finds a set.
        return;
    }
    languageCode = LocalizationLanguageCode::GetLanguageCode(*set);
    Localization::TranslateAll();
    if (Engine::IsDeveloper()) debugger = SceneObject::Create("LocalizationDebugger").Add<LocalizationDebugger>();
}

void State::Mount() {
    const LocalizationSheet* sheet = LocalizationIO::Sheet();
    set = sheet ? sheet->GetLocalizationSet() : nullptr;
}

State& Service() {
    State& state = PerLaunch<State>();
    if (!state.initialised) state.Initialise();
    return state;
}

}  // namespace

std::string Localization::GetTranslation(std::string_view key, std::string_view languageCode, bool logError) {
    State& service = Service();
    // KeyExist also mounts a missing set, so service.set isn't null below this check.
    if (!KeyExist(key)) {
        service.missingKeys.emplace(key);
        if (logError) Log::Error("Key: <color=cyan>{}</color> doesn't exist.", key);
        return {};
    }
    if (service.debugger && service.debugger->longestStringModeEnabled) return GetLongestString(key);

    const std::string code = languageCode.empty() ? LanguageCode() : std::string(languageCode);
    const LanguageRegistry* registry = service.set->Find(code);
    // Unlike an unknown key, an unknown language throws. Codes are compared exactly, so "fr"
    // doesn't find "FR".
    if (!registry) throw std::out_of_range("There are no texts in the language " + code);
    return registry->translations.find(key)->second;
}

bool Localization::KeyExist(std::string_view key) {
    const LocalizationSet* set = Set();
    // Looking in the first language is enough, since GetLocalizationSet puts each row's key into
    // all of them.
    return set && !set->languages.empty() && set->languages.front().second.translations.contains(key);
}

void Localization::SetLanguage(std::string_view langCode) {
    Service().languageCode = langCode;
    TranslateAll();
}

void Localization::SetForcedLanguage(std::string_view langCode) {
    // Doesn't translate by itself: texts already shown change at the next TranslateAll.
    Service().forcedLanguage = langCode;
}

void Localization::TranslateAll() {
    for (const auto& translator : Scenes::FindAll<Translator>()) translator->Translate();
    for (const auto& translator : Scenes::FindAll<FormattedTranslator>()) translator->Translate();
    LanguageChanged()();
}

Signal<>& Localization::LanguageChanged() {
    return Service().languageChanged;
}

std::string Localization::LanguageCode() {
    const State& service = Service();
    return service.forcedLanguage.empty() ? service.languageCode : service.forcedLanguage;
}

bool Localization::IsRightToLeftLanguage() {
    return LanguageCode() == LocalizationLanguageCode::kHebrew;
}

bool Localization::IsValid() {
    return Service().set != nullptr;
}

std::vector<std::string> Localization::LanguageCodes() {
    // These are spelt as in the sheet's header, while the set holds them in upper case.
    return Set() ? LocalizationIO::Sheet()->languageCodes : std::vector<std::string>();
}

std::vector<std::string> Localization::TranslationKeys() {
    std::vector<std::string> keys;
    if (!Set()) return keys;
    for (const LocalizationRow& row : LocalizationIO::Sheet()->translationRows) keys.push_back(row.key);
    return keys;
}

const LocalizationSet* Localization::Set() {
    State& service = Service();
    if (!service.set) service.Mount();
    return service.set.get();
}

std::string Localization::GetLongestString(std::string_view key) {
    std::string longest;
    if (!KeyExist(key)) return longest;
    for (const auto& [code, registry] : Set()->languages) {
        const std::string& text = registry.translations.find(key)->second;
        // On a tie the earlier column wins.
        if (GetRoughLength(text) > GetRoughLength(longest)) longest = text;
    }
    return longest;
}

int Localization::GetRoughLength(std::string_view word) {
    constexpr std::string_view kWide = "MWmw", kNarrow = "Iil";
    int length = 0;
    for (char byte : word) {
        // UTF-8 bytes of the form 10xxxxxx continue a character, so a two-byte letter counts once.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (continuesCharacter) continue;
        // "Mil" gives 4 + 1 + 1 = 6, as much as "sea" with 2 + 2 + 2.
        length += kWide.find(byte) != kWide.npos ? 4 : kNarrow.find(byte) != kNarrow.npos ? 1 : 2;
    }
    return length;
}

std::vector<std::string> Localization::MissingKeys() {
    // Read without Service, so that asking for the list doesn't load the texts.
    const std::set<std::string>& keys = PerLaunch<State>().missingKeys;
    return {keys.begin(), keys.end()};
}

}  // namespace Kestrix::Distribution
