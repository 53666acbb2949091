/*
 * Drives the menu by taps, as a player would, and checks its pages, settings, pause screen and
 * developer tools. Most tests start with OpenMenu, tap controls by their path and step the game so
 * that animations and scene loads can finish, then read the screen, the save or the managers.
 * Settings are checked over a restart, which shows that they were saved. Developer tools are
 * tested with the developer flag off and on; the flag and saved values have to be set before the
 * launch that reads them.
 */
#include "shell/menu_test.h"

#include <gmock/gmock.h>

#include "core/developer/pl_game_debugger.h"
#include "core/economy/economy_manager.h"
#include "core/menu/click_forwarder.h"
#include "core/menu/menu_button_controller.h"
#include "core/menu/ui_ab_switcher.h"
#include "core/run/game_manager.h"
#include "core/ui/ui_manager.h"
#include "drive/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "liveops/league/leader_board_player_data.h"
#include "modes/race/endless_wave_manager.h"
#include "services/configuration.h"
#include "skills/skill_manager.h"

namespace {

using testing::ElementsAre;

// Goes through all panels instead of stopping at the first, so a test that expects one page also
// proves that the others are closed.
std::vector<PanelType> ShownPages() {
    std::vector<PanelType> shown;
    for (const PanelAndButton& entry : MenuButtonController::Instance()->panelsAndButtons) {
        if (entry.panel->ActiveSelf()) shown.push_back(entry.panelType);
    }
    return shown;
}

TEST_F(MenuTest, ShowsOnePageAtATime) {
    OpenMenu(2);
    EXPECT_THAT(ShownPages(), ElementsAre(PanelType::FIGHT));

    auto& menu = *MenuButtonController::Instance();
    std::vector<bool> shopEvents;
    menu.Entry(PanelType::SHOP).OnPanelEnabled.Add(&menu, [&](bool shown) { shopEvents.push_back(shown); });
    // Shop comes twice on purpose: the second tap must leave the page open and send no second
    // event. Its listener therefore hears true once, then false when Upgrade takes over.
    const std::pair<const char*, PanelType> taps[] = {{"Buttons/Shop", PanelType::SHOP},
                                                      {"Buttons/Shop", PanelType::SHOP},
                                                      {"Buttons/Upgrade", PanelType::PLANEUPGRADE},
                                                      {"Buttons/SkillTree", PanelType::SKILLTREE},
                                                      {"Buttons/Inventory", PanelType::INVENTORY},
                                                      {"Buttons/Fight", PanelType::FIGHT}};
    for (const auto& [button, page] : taps) {
        game.Tap(button);
        game.Step(0.2f);
        EXPECT_THAT(ShownPages(), ElementsAre(page));
    }
    EXPECT_THAT(shopEvents, ElementsAre(true, false));

    menu.lockMenuButtons = true;
    game.Tap("Buttons/Shop");
    EXPECT_THAT(ShownPages(), ElementsAre(PanelType::FIGHT));
}

TEST_F(MenuTest, LocksAPageUntilItsLevel) {
    OpenMenu(1);
    EXPECT_FALSE(game.CanTap("Buttons/Inventory"));
    // Index 1 is level 2, one short of the level the page needs.
    EXPECT_EQ(game.TextAt("Inventory/Face/Lock"), "Level 3");
}

TEST_F(MenuTest, SettingsOutliveARestart) {
    OpenMenu();
    EXPECT_EQ(Save::GetFloat("Sound"), 1);
    EXPECT_EQ(Save::GetFloat("Music"), 0.5f);

    game.Tap("SettingsButton");
    // A tap lands in the middle of the slider, so the volume goes from 1 to about 0.5; the check
    // after the restart allows 0.02 either way.
    game.TapWhenReady("Sound/Slider");
    game.Tap("Vibration/Switch");
    game.Tap("Name/Field");
    // The backspaces clear the generated name, "Player_" and five digits, which is 12 characters;
    // 16 leave some to spare.
    game.Type(std::string(16, '\b') + "Ada");
    game.Tap("Community");
    EXPECT_THAT(game.device.openedUrls, ElementsAre(Configuration::Shipped().communityUrl));
    // Settings opened from the menu offer no way back to it, unlike those opened by pausing a run.
    EXPECT_FALSE(game.CanTap("ReturnToMenu"));

    game.Restart();
    game.Tap("SettingsButton");
    game.Step(0.5f);
    EXPECT_NEAR(Save::GetFloat("Sound"), 0.5f, 0.02f);
    EXPECT_FALSE(game.device.hapticsEnabled);
    EXPECT_EQ(game.TextAt("Name/Field"), "Ada");

    game.Tap("Name/Field");
    // Deleting passes through "Ad" and "A" to nothing, and two blanks follow. Empty and blank
    // names are not saved, so the last usable one, "A", stays.
    game.Type("\b\b\b  ");
    EXPECT_EQ(Save::GetString("PlayerName"), "A");
}

TEST_F(MenuTest, PausingStopsTheRunUntilItIsResumedOrLeft) {
    OpenMenu();
    UIManager::Instance()->PressedPlayButton();
    game.TapWhenReady("PauseButton");
    game.Step(0.5f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(game.Shows("English"));
    game.Tap("Resume");
    EXPECT_EQ(Time::Scale(), 1);

    game.Tap("PauseButton");
    game.TapWhenReady("ReturnToMenu");
    game.Step(0.5f);
    // Leaving the run has to start time again too, or the menu would stand still.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(GameManager::Instance()->gameStatus, GameStatus::MENU);
}

// Resuming from the pause menu sets the time going again, so nothing else that stops time may leave it in reach.
TEST_F(MenuTest, ASkillOfferCoversThePauseButton) {
    OpenMenu();
    UIManager::Instance()->PressedPlayButton();
    game.Step(0.5f);
    // Without this the last check would prove nothing, as the button might have been out of reach
    // before the offer.
    ASSERT_TRUE(game.CanTap("PauseButton"));
    SkillManager::Instance()->GainLevelUpSkill();
    game.Step(0.6f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(game.CanTap("PauseButton"));
}

TEST_F(MenuTest, ALanguageButtonReloadsTheMenuInThatLanguage) {
    OpenMenu();
    game.Tap("SettingsButton");
    game.TapWhenReady("Choices/JA");
    // The language button reloads the scene and closes the settings, so they have to be opened
    // again before the label can be read.
    game.TapWhenReady("SettingsButton");
    game.Step(0.5f);
    EXPECT_EQ(Save::GetString("GameLanguage"), "JA");
    EXPECT_EQ(game.TextAt("Language/Current"), "日本語");
}

TEST_F(MenuTest, WithdrawnConsentErasesAndStopsAnalytics) {
    OpenMenu();
    // Events exist before consent is withdrawn, so the empty list at the end is the work of the
    // switch. The restart in between shows that a new launch adds none.
    EXPECT_FALSE(game.services.events.empty());
    game.Tap("SettingsButton");
    game.TapWhenReady("Links/Privacy");
    game.TapWhenReady("Analytics/Switch");
    game.Tap("Done");
    game.Restart();
    EXPECT_TRUE(game.services.events.empty());
}

TEST_F(MenuTest, DeveloperToolsExistOnlyForDevelopers) {
    // A saved flag from a developer's build must not bring the tools back by itself.
    game.Set("FakeRewardActive", 1);
    OpenMenu();
    EXPECT_TRUE(Screen::ControlsAt("Coins/Apply").empty());
    EXPECT_TRUE(Screen::ControlsAt("OpenDebugger").empty());

    game.developer = true;
    OpenMenu();
    const auto enter = [&](const std::string& row, const std::string& text) {
        game.TapWhenReady(row + "/Field");
        // Backspaces empty the field first, since typing adds to what it already holds.
        game.Type(std::string(8, '\b') + text);
        game.Tap(row + "/Apply");
    };
    const auto balance = [](ItemType type) { return EconomyManager::Instance()->GetItem(type).Amount(); };
    enter("Coins", "5000");
    // This must be refused, which is why the balance is still 5000; the same goes for -3 gems
    // below.
    enter("Coins", "inf");
    EXPECT_EQ(balance(ItemType::Coin), 5000);
    game.Tap("Rewards/Close");

    game.TapWhenReady("OpenDebugger");
    enter("Set Gems", "250");
    enter("Set Gems", "-3");
    EXPECT_EQ(balance(ItemType::Gem), 250);
    game.Tap("Set Ignore Network Time/Apply");
    EXPECT_EQ(game.TextAt("Ignore Network Time: /Value"), "Yes");
    enter("Go To Level", "0");
    EXPECT_THAT(game.TakeLog(), testing::Contains("[PL Debugger] Invalid level value."));
    enter("Go To Level", "2");
    // The debugger takes the level as players count it, from one, and saves the index from zero: 2
    // becomes 1. The 0 before it was refused with a message.
    EXPECT_EQ(Save::GetInt("LevelIndex"), 1);
}

TEST_F(MenuTest, TheDebuggerPageListsItsRowsInOrderAndSetsTheRaceScoreQuietly) {
    game.developer = true;
    OpenMenu();
    {
        // The page is built by hand here, so its rows can be read straight from the screen object
        // without opening the debugger.
        PL_GameDebugger page;
        Kestrix::Pellory::Debugger::Screen screen;
        page.SetupScreen(screen);
        std::vector<std::string> rows;
        for (const auto& widget : screen.Widgets()) rows.push_back(widget.label);
        EXPECT_THAT(rows, ElementsAre("Level", "Go To Level", "Current Level", "Level (human)", "LevelIndex (raw)",
                                      "Instant Win Level", "Currencies (Set Exact Amount)", "Set Coins", "Set Gems",
                                      "Set BossCell", "Set ChampionRush Trophy", "Set Leaderboard Trophy",
                                      "Current Amounts", "Coins", "Gems", "BossCell", "ChampionsRush Trophy",
                                      "Ignore Network Time: ", "Set Ignore Network Time"));
    }
    const auto enter = [&](const std::string& text) {
        game.TapWhenReady("Set ChampionRush Trophy/Field");
        game.Type(std::string(8, '\b') + text);
        game.Tap("Set ChampionRush Trophy/Apply");
        game.StepFrames();
    };
    const auto shown = [&] { return game.TextAt("ChampionsRush Trophy/Value"); };

    // No race, so no player's row: a dash, and nothing to set.
    game.TapWhenReady("OpenDebugger");
    // Empties the log, so that the check for silence covers just what follows.
    game.TakeLog();
    enter("40");
    EXPECT_EQ(shown(), "-");
    EXPECT_EQ(game.TextAt("Set ChampionRush Trophy/Value"), "-");
    // Without a player's row the score reads as -1, which the page shows as a dash.
    EXPECT_EQ(EndlessWaveManager::Instance()->GetPlayerScore(), -1);
    const auto quiet = [&] {
        EXPECT_THAT(game.TakeLog(), testing::Not(testing::Contains(testing::HasSubstr("[PL Debugger]"))));
    };
    quiet();

    // A race under way: whole numbers and fractions set the score, anything else changes nothing, and says nothing.
    SerializableLeaderBoardPlayerData race;
    LeaderBoardPlayerData player = LeaderBoardPlayerData::RealPlayer();
    player.score = 5;
    race.leaderBoardPlayerDatas.push_back(player);
    game.Set("EndlessWavePlayerDatas", race.ToJson());
    // An hour ago by true time puts the start in the past, so the race is running when the menu
    // opens. Both values must be saved before that launch.
    game.Set("EndlessWaveStartDateEndlessWaveManager", game.clock.TrueUtc().AddHours(-1));
    OpenMenu(EndlessWaveManager::kFirstLevel);
    game.TapWhenReady("OpenDebugger");
    EXPECT_EQ(shown(), "5");
    game.TakeLog();
    // A negative number, a word, a number with a letter after it and an empty field: each must
    // leave the 5 in place.
    for (const char* wrong : {"-4", "many", "1e99x", ""}) {
        SCOPED_TRACE(wrong);
        enter(wrong);
        EXPECT_EQ(shown(), "5");
    }
    quiet();
    enter("12.9");
    // The fraction is cut off, not rounded: 12.9 becomes 12.
    EXPECT_EQ(shown(), "12");
    EXPECT_EQ(EndlessWaveManager::Instance()->GetPlayerScore(), 12);
}

TEST_F(MenuTest, ATapOnABottomIconPressesItsButtonOnce) {
    OpenMenu(2);
    auto& menu = *MenuButtonController::Instance();
    int clicks = 0;
    // The icon lies over its button and passes the tap on. Were both to handle the same tap, this
    // would count two.
    menu.Entry(PanelType::SHOP).button->OnClick.Add(&menu, [&] { ++clicks; });
    game.TakeLog();

    game.TapPath("Shop/Face/IconArea");
    game.Step(0.2f);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(ShownPages(), ElementsAre(PanelType::SHOP));
    EXPECT_THAT(game.TakeLog(), testing::Contains(testing::HasSubstr("via ClickForwarder name: Shop")).Times(1));

    // Held near the edge of the icon's area, the button dips as any other, and still takes the tap on release.
    const Ref<Button> fight = menu.Entry(PanelType::FIGHT).button;
    const Bounds area = Screen::ControlsAt("Fight/Face/IconArea").at(0)->Get<UiRect>()->WorldBounds();
    // 0.97 of the extents from the centre is just inside the corner, where a button that shrinks
    // under the finger could lose the touch.
    game.Touch(Screen::ToViewport(area.Center() + area.Extents() * 0.97f));
    game.StepFrames(10);
    // Ten frames of holding are enough for the face to shrink below 0.96 of its size; after the
    // release it must be back at exactly 1.
    EXPECT_LT(fight->face->LocalScale().x, 0.96f);
    game.Release();
    game.Step(0.4f);
    EXPECT_FLOAT_EQ(fight->face->LocalScale().x, 1);
    EXPECT_THAT(ShownPages(), ElementsAre(PanelType::FIGHT));
}

TEST_F(MenuTest, SmallHelpersForwardTapsAndPickTheSecondDesign) {
    game.LaunchToSplash();
    game.StepFrames();
    SceneObject& root = SceneObject::Create("Root");
    int clicks = 0;
    root.Add<Button>().OnClick.Add(&root, [&] { ++clicks; });
    // The forwarder has no button of its own and finds the one on its parent.
    root.AddChild("Badge").Add<ClickForwarder>().OnTap();
    EXPECT_EQ(clicks, 1);

    auto& switcher = root.Add<UIABSwitcher>();
    switcher.visual1 = root.AddChild("A");
    switcher.visual2 = root.AddChild("B");
    // The second design starts hidden and the first shown, so the reversed state below must come
    // from the switcher.
    switcher.visual2->SetActive(false);
    game.StepFrames();
    EXPECT_FALSE(switcher.visual1->ActiveSelf());
    EXPECT_TRUE(switcher.visual2->ActiveSelf());
}

}  // namespace
