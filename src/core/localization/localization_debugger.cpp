/*
 * Polls two keys each frame: one steps a forced language through the list read at creation, the
 * other turns on longest-string mode, and both then call TranslateAll.
 */
#include "core/localization/localization_debugger.h"

#include "core/localization/localization.h"
#include "engine/input/input.h"

namespace Kestrix::Distribution {

void LocalizationDebugger::OnCreated() {
    _languageCodes = Localization::LanguageCodes();
    Object().KeepAcrossScenes();
}

void LocalizationDebugger::Update() {
    if (Input::KeyPressed('l') && !_languageCodes.empty()) {
        longestStringModeEnabled = false;
        // The index starts at -1, so the first press gives 0; with three codes, 2 wraps to 0.
        _forcedIndex = (_forcedIndex + 1) % Count(_languageCodes);
        Demo::LocalizationTest::SwitchLanguage(_languageCodes[_forcedIndex]);
    }
    if (Input::KeyPressed('o')) {
        longestStringModeEnabled = true;
        Localization::TranslateAll();
    }
}

void Demo::LocalizationTest::SwitchLanguage(std::string_view languageCode) {
    Localization::SetForcedLanguage(languageCode);
    Localization::TranslateAll();
}

}  // namespace Kestrix::Distribution
