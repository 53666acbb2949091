#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

class Text;

// Applies the player's language, which at first is the device's.
class LocalizationManager : public Component {
public:
    struct Language {
        std::string_view code;
        std::string_view displayName;
    };
    static constexpr Language LanguageDisplayNames[] = {
        {"EN", "English"},  {"FR", "Français"},  {"DE", "Deutsch"},         {"ES", "Español"},
        {"IT", "Italiano"}, {"PT", "Português"}, {"RU", "Русский"},         {"ID", "Bahasa Indonesia"},
        {"JA", "日本語"},   {"KO", "한국어"},    {"ZH-CN", "中文（简体）"}, {"ZH-TW", "中文（繁體）"},
    };

    Ref<Text> settingsLanguageText;

    static void SetGameLanguage(std::string_view languageCode);  // only stores it

private:
    void OnCreated() override;
};

// Switches the language, and reloads the scene so that every text is made anew.
class LanguageButton : public Component {
public:
    std::string languageCode;

    void SelectLanguage();

private:
    void OnStarted() override;
};
