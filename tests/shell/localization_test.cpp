/*
 * Checks the lookup of translations, the components that show them, the filling of placeholders
 * and the choice of language at launch. The first tests run on a bare Engine and select a small
 * sheet of their own through UseSheet; the LanguageTest cases launch the whole game and use its
 * real sheet.
 */
#include "core/localization/localization.h"

#include <gmock/gmock.h>

#include "core/localization/localization_data.h"
#include "core/localization/localization_manager.h"
#include "core/localization/translator.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace {

using namespace Kestrix::Distribution;

void UseSheet(std::string_view csv) {
    auto sheet = std::make_shared<LocalizationSheet>();
    sheet->name = "Test";
    sheet->AppendCsv(csv, "test.csv");
    LocalizationIO::Data().sheetVersions.push_back(sheet);
    LocalizationIO::SelectSheet(LocalizationIO::SheetIndexOf("Test"));
}

// The Wave row stops after English, which leaves French and Hebrew empty for the tests of gaps.
constexpr char kSheet[] = "Key,en,fr,he\nLevel,Level,Niveau,שלב\nWave,Wave\n";

TEST(Localization, LooksUpCellsAndFillsGapsWithEnglish) {
    Engine engine;
    UseSheet(kSheet);
    EXPECT_EQ(Localization::GetTranslation("Level", "FR"), "Niveau");
    EXPECT_EQ(Localization::GetTranslation("Wave", "FR"), "Wave");
    // Keys are matched by case. An unknown key gives an empty text and is noted as missing, while
    // Wave, which merely lacks a cell, is not.
    EXPECT_EQ(Localization::GetTranslation("level"), "");
    EXPECT_THAT(Localization::MissingKeys(), testing::ElementsAre("level"));
    EXPECT_EQ(Localization::GetRoughLength("Milé"), 8);
}

TEST(Localization, RefusesARepeatedKey) {
    LocalizationSheet sheet;
    sheet.AppendCsv(kSheet, "a.csv");
    sheet.AppendCsv(kSheet, "b.csv");
    // The repeat is found when the set is built; appending the second file still succeeds.
    EXPECT_ANY_THROW(sheet.GetLocalizationSet());
}

TEST(Localization, TranslatorsFollowTheLanguageAndTheDevelopersKeys) {
    Engine engine({.savePath = "", .developer = true});
    UseSheet(kSheet);
    SceneObject& object = SceneObject::Create("Label");
    const Text& text = object.Add<Text>();
    auto& translator = object.Add<FormattedTranslator>();
    translator.keys = {"Level", "Wave"};
    translator.SetFormattedString("{1} / {0}");
    engine.Step(0.01f);
    EXPECT_EQ(text.text, "Wave / Level");

    Localization::SetLanguage("HE");
    translator.UpdateRightToLeft();
    // Wave has no Hebrew cell and stays English, while the text as a whole turns right to left.
    EXPECT_EQ(text.text, "Wave / שלב");
    EXPECT_TRUE(text.rightToLeft);

    // For a developer this key steps from Hebrew to French, the column before it.
    Input::FeedKey('o');
    engine.Step(0.01f);
    EXPECT_EQ(text.text, "Wave / Niveau");
}

TEST(Localization, FillsPlaceholders) {
    EXPECT_EQ(FillIn("{0}h {1:00}m", 23, 5), "23h 05m");
    EXPECT_EQ(FillIn("Win (x) of {x}, {{really}}", 1.5f), "Win 1.5 of 1.5, {really}");
    // Inserted text is not searched for placeholders again, so an argument may contain braces.
    EXPECT_EQ(FillIn("{0}", "{1}"), "{1}");
    for (const char* malformed : {"{1}", "{0", "0}", "{}", "{a}"}) EXPECT_ANY_THROW(FillIn(malformed, 1)) << malformed;
}

using LanguageTest = GameTest;

TEST_F(LanguageTest, StartsInTheDeviceLanguageIfItIsOffered) {
    const std::array<const char*, 3> cases[] = {
        {"pt", "BR", "PT"}, {"zh", "TW", "ZH-TW"}, {"zh", "", "ZH-CN"}, {"th", "", "EN"}};
    for (const auto& [language, region, code] : cases) {
        game.device.language = language;
        game.device.region = region;
        // A stored language would win over the device's, so it goes before each launch.
        Save::Delete("GameLanguage");
        game.Launch();
        EXPECT_EQ(Save::GetString("GameLanguage"), code);
        EXPECT_EQ(Localization::LanguageCode(), code);
    }
    // Every language offered to the player needs a column in the real sheet.
    for (const auto& offered : LocalizationManager::LanguageDisplayNames)
        EXPECT_TRUE(Localization::Set()->Find(offered.code)) << offered.code;
}

TEST_F(LanguageTest, AnUnknownStoredLanguageIsEnglish) {
    game.Set("GameLanguage", "XX");
    game.Launch();
    EXPECT_EQ(Localization::GetTranslation("Generic.Level"), "Level");
}

}  // namespace
