/*
 * Plays whole runs of the game through its managers and checks what is saved, reported, shown and
 * heard. Most tests start from a prepared save, press play and end the run by a win, a loss or
 * leaving; the rest call a manager directly. What a run's end changes at once is kept apart from
 * what changes after a delay or on leaving the level, so the order of calls and steps matters.
 */
#include <gmock/gmock.h>

#include <limits>

#include "core/analytics/event_manager.h"
#include "core/audio/audio_manager.h"
#include "core/events/event_bus.h"
#include "core/layers.h"
#include "core/numbers/damage_number_manager.h"
#include "core/numbers/damage_text.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "plane/modules/module_manager.h"
#include "services/publisher_sdk.h"
#include "services/services.h"
#include "skills/skill_manager.h"
#include "support/game_test.h"

namespace {

class RunTest : public GameTest, public Tracked {
public:
    void OnCompleted(const GameEvents::LevelCompletedEvent& event) { completedLevels.push_back(event.levelIndex); }

protected:
    static GameManager& Run() { return *GameManager::Instance(); }
    static UIManager& Ui() { return *UIManager::Instance(); }

    // Launches into the menu at the given level index. The saves are written before the launch
    // that reads them, and the listeners are added after it, once there is a game to listen to.
    // The streak of 1 and attempt count of 3 are the baseline for the tests' expected numbers.
    void LaunchAt(int level) {
        // Marks the automatic first level as used up; without it the launch would go straight into
        // a run.
        game.Set("FirstChapterAutoEntry", 1);
        game.Set("LevelIndex", level);
        game.Set("WinStreak", 1);
        game.Set("AttempCount", 3);
        game.Launch();
        EventBus::Subscribe<GameEvents::LevelCompletedEvent>(this, &RunTest::OnCompleted);
        Services::Sdk().OnGameFinishedEvent.Add(this, [this](const auto& report) { reports.push_back(report); });
    }

    // Returns the sources playing exactly this clip at this moment, so its size tells how many
    // copies are sounding.
    static std::vector<Ref<AudioSource>> Playing(const std::string& clip) {
        auto sources = Scenes::FindAll<AudioSource>();
        std::erase_if(sources, [&](const auto& source) { return !source->IsPlaying() || source->Clip() != clip; });
        return sources;
    }

    std::vector<int> completedLevels;
    std::vector<GameFinishedParameters> reports;
};

TEST_F(RunTest, OnlyTheFirstLaunchStartsALevelByItself) {
    game.Launch();
    game.Step(0.3f);
    EXPECT_EQ(Run().gameStatus, GameStatus::GAME);
    EXPECT_TRUE(game.Shows("DRAG"));
    game.TapAt({0.5f, 0.3f});
    EXPECT_FALSE(game.Shows("DRAG"));

    // The save outlives the restart, so the second launch stops at the menu.
    game.Restart();
    game.Step(0.3f);
    EXPECT_EQ(Run().gameStatus, GameStatus::MENU);
    EXPECT_TRUE(game.Shows("CHAPTER 1"));
}

TEST_F(RunTest, AWinCountsOnceAndAdvancesTheLevelWhenItIsLeft) {
    LaunchAt(1);
    Ui().PressedPlayButton();
    Run().Success();
    // The first outcome settles the run: neither a second win nor a late loss may change the
    // streak, the attempts or the events.
    Run().Success();
    Run().Fail(0);
    game.Step(0.1f);
    EXPECT_THAT(completedLevels, testing::ElementsAre(1));
    // Reports count levels from 1, so index 1 appears as Level_2.
    EXPECT_THAT(game.TakeLog(), testing::Contains(testing::HasSubstr("Level_2_completed")));
    EXPECT_EQ(Save::GetInt("WinStreak"), 2);
    EXPECT_EQ(Save::GetInt("AttempCount"), 1);
    EXPECT_EQ(Save::GetInt("LevelIndex"), 1);

    // Leaving is what moves the saved index from 1 to 2, shown as chapter 3. Asking three times
    // before the scene changes must move it once, and leaving after a win must not cost the
    // streak.
    Run().RestartScene();
    Run().RestartScene();
    Run().ReturnMenu();
    game.Step(0.1f);
    EXPECT_EQ(Run().gameStatus, GameStatus::MENU);
    EXPECT_EQ(Ui().chapterText->text, "CHAPTER 3");
    EXPECT_EQ(Save::GetInt("WinStreak"), 2);
}

TEST_F(RunTest, ASpoiltLevelFarBeyondTheLastIsPlayedAsTheHighest) {
    LaunchAt(std::numeric_limits<int>::max());
    // The index is held to 1000000 and shown one higher. A win there must not move past it.
    EXPECT_EQ(Ui().chapterText->text, "CHAPTER 1000001");
    Ui().PressedPlayButton();
    Run().Success();
    Run().ReturnMenu();
    game.Step(0.1f);
    EXPECT_EQ(Ui().chapterText->text, "CHAPTER 1000001");
}

TEST_F(RunTest, ALossIsReportedAtOnceAndCountedAfterItsDelay) {
    LaunchAt(1);
    Ui().PressedPlayButton();
    // The 3 is the delay in seconds. The report and the lost streak come at once, but the panel
    // closes and the attempt is added only when it has passed, so the steps stop at 2.9 and then
    // reach 3.1. The report therefore still carries attempt 3.
    Run().Fail(3);
    Run().Success();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].status);
    EXPECT_EQ(reports[0].level, "2");
    EXPECT_EQ(reports[0].eventContextProperties["attempt_count"].Int(), 3);
    EXPECT_EQ(Save::GetInt("WinStreak"), 0);

    game.Step(2.9f);
    EXPECT_TRUE(Ui().gamePanel->ActiveSelf());
    game.Step(0.2f);
    EXPECT_FALSE(Ui().gamePanel->ActiveSelf());
    EXPECT_EQ(Save::GetInt("AttempCount"), 4);

    Run().RestartScene();
    EXPECT_EQ(Save::GetInt("LevelIndex"), 1);
}

TEST_F(RunTest, AStagesReportTellsItsOwnSkillChoices) {
    LaunchAt(0);
    SkillManager::Instance()->skillUsageDatas = {{"Ice-Bolt 2", 3, 1}};
    SkillManager::Instance()->rerollButtonCount = 2;
    ModuleManager& modules = *ModuleManager::Instance();
    modules.equippedModules = {modules.allPlaneModules.at(0), modules.allPlaneModules.at(1)};
    // Sending a report also clears the skill choices and the reroll count, so the second one, sent
    // straight after, must show none of the first's.
    EventManager::Instance()->LevelEvent(LevelEventType::WIN, 1, 50, false, 1, 1);
    EventManager::Instance()->LevelEvent(LevelEventType::FAIL, 1, 70, true, 1, 2);

    const Json& first = reports.at(0).eventContextProperties;
    EXPECT_EQ(first["reroll_click_count"].Int(), 2);
    EXPECT_EQ(first["loadout"].String(),
              R"({"unlocked_skills":1,"skills":[{"skill_name":"icebolt_2","nbr_displays":3,"nbr_clicks":1}]})");
    EXPECT_EQ(first["ability"].String(), R"({"unlocked_ability":0,"name":"","level":0})");
    std::vector<std::string> moduleKeys;
    const Json equipped = Json::TryParse(first["modules"].String()).value_or(Json::Object());
    for (const auto& [key, value] : equipped.Members()) moduleKeys.push_back(key);
    // Equipped modules are keyed by letter in order, after the count.
    EXPECT_THAT(moduleKeys, testing::ElementsAre("unlocked_modules", "key_a", "key_b"));
    const Json& second = reports.at(1).eventContextProperties;
    EXPECT_EQ(second["reroll_click_count"].Int(), 0);
    EXPECT_EQ(second["loadout"].String(), R"({"unlocked_skills":0,"skills":[]})");
}

TEST_F(RunTest, TwoWinsInARowEarnASkillAtTheFirstTouch) {
    for (int streak : {1, 2}) {
        LaunchAt(1);
        // Overrides the streak of 1 that LaunchAt saved, before play is pressed.
        Save::SetInt("WinStreak", streak);
        Ui().PressedPlayButton();
        game.TapAt({0.5f, 0.3f});
        // The skill choice stops time, so a time scale of 0 within the wait means that one was
        // offered. That must happen for a streak of 2 and not for 1.
        EXPECT_EQ(game.TryStepUntil([] { return Time::Scale() == 0; }, 2), streak == 2);
        game.Quit();
    }
}

TEST_F(RunTest, AModesWinLeavesTheCampaignWhereItIs) {
    LaunchAt(1);
    // Set directly instead of pressing play, to be in a running game of another mode. The streak
    // still grows from 1 to 2, but no campaign level is completed or passed.
    Run().gameStatus = GameStatus::GAME;
    Run().gameType = GameType::VOVAZUVPROTOCOL;
    Run().Success();
    Run().RestartScene();
    EXPECT_THAT(completedLevels, testing::IsEmpty());
    EXPECT_EQ(Save::GetInt("LevelIndex"), 1);
    EXPECT_EQ(Save::GetInt("WinStreak"), 2);
}

TEST_F(RunTest, LeavingARunCostsAnAttemptAndTheStreak) {
    LaunchAt(1);
    Ui().PressedPlayButton();
    // Going to the menu in the middle of a run counts as a loss: one report, attempts from 3 to 4,
    // and the streak back to 0.
    Run().ReturnMenu();
    game.Step(0.1f);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(LevelManager::Instance()->attempCount, 4);
    EXPECT_EQ(Save::GetInt("WinStreak"), 0);
    EXPECT_EQ(Run().gameStatus, GameStatus::MENU);
}

TEST_F(RunTest, AnInterstitialHoldsTheReloadExceptAfterWinningTheLevelThatIntroducesThem) {
    game.SetRemote("AdFrequencyConfiguration", Json::Object({{"delayInSecondsBetweenInterstitialAds", 31}}));
    game.SetRemote("ForcedAdsEnableLevelAndGracePeriod", Json::Object({{"level", 2}}));
    game.services.showsAdScreen = true;
    LaunchAt(1);
    // Index 1 is level 2, where ads begin, so the first win reloads to the menu. The second win is
    // one level further on, and its ad screen holds the reload, leaving the status at SUCCESS.
    for (GameStatus afterwards : {GameStatus::MENU, GameStatus::SUCCESS}) {
        // Longer than the 31 second gap between ads, so the gap is not what decides either pass.
        game.Step(40);
        Ui().PressedPlayButton();
        Run().Success();
        Run().RestartScene();
        game.Step(0.5f);
        EXPECT_EQ(Run().gameStatus, afterwards);
    }
}

TEST_F(RunTest, BallsMeetTheSidesAndTheBottomButOnlyCastsMeetTheTop) {
    LaunchAt(0);
    for (Vec3 direction : {kLeft, kRight, kUp, kDown}) {
        auto hit = Physics::Raycast({}, direction.Flat(), 20, {Layers::Border, Layers::Deactivator});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, direction.x != 0 ? Camera::kHalfWidth : Camera::kHalfHeight, 0.02f);
        // A cast finds a border on all four sides, but the upper one does not touch the Breakable
        // layer.
        EXPECT_EQ(hit->collider->touches.Contains(Layers::Breakable), direction != kUp);
        EXPECT_TRUE(Physics::Raycast({}, direction.Flat(), 20, Layers::BulletDestroyer));
    }
}

TEST_F(RunTest, LevelsRepeatPastTheirListsAndADamagedIndexIsTheFirst) {
    LaunchAt(-7);
    LevelManager& levels = *LevelManager::Instance();
    EXPECT_EQ(levels.Level(), 0);

    // With 15 types, later indices cycle through the last five: 15 gives entry 10, 19 gives entry
    // 14, and 20 gives entry 10 again.
    levels.currentLevelTypes.assign(15, LevelType::EASY);
    levels.currentLevelTypes[10] = LevelType::SNAKE;
    levels.currentLevelTypes[14] = LevelType::WALL;
    EXPECT_EQ(levels.GetLevelType(15), LevelType::SNAKE);
    EXPECT_EQ(levels.GetLevelType(19), LevelType::WALL);
    EXPECT_EQ(levels.GetLevelType(20), LevelType::SNAKE);

    levels.randomLevelList = {{"X", {}}, {"Y", {}}};
    std::vector<Template> first{{"A", {}}};
    std::string order;
    // Index 0 comes from the level's own list; after it the shared list repeats, giving X, Y, X,
    // Y.
    for (int index = 0; index < 5; ++index) order += levels.GetLevel(first, index).name;
    EXPECT_EQ(order, "AXYXY");
}

TEST_F(RunTest, MusicFollowsTheLevelAtItsOwnPitch) {
    LaunchAt(1);
    AudioManager& audio = *AudioManager::Instance();
    // Played first at another pitch, which the music must not take over.
    audio.PlaySound(ClipType::Click, 1.7f);
    game.Step(1);
    audio.SetMusicVolume(1);
    Ui().PressedPlayButton();

    auto music = Playing("music_2");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]->CurrentSettings().pitch, 1);
    EXPECT_FLOAT_EQ(music[0]->CurrentSettings().volume, 0.16f);
    audio.SetMusicVolume(0.5f);
    // Loudness follows the square of the setting: half the volume gives a quarter of 0.16, which
    // is 0.04.
    EXPECT_FLOAT_EQ(music[0]->CurrentSettings().volume, 0.04f);
}

TEST_F(RunTest, EverySoundPlaysAndFrequentOnesAreThinnedOut) {
    LaunchAt(0);
    game.Step(1);
    AudioManager& audio = *AudioManager::Instance();
    // The range ends at PVPCountdown, so a type placed after it would go untested. Each type is
    // also the index of its entry in the clip list.
    for (int type = 0; type <= static_cast<int>(ClipType::PVPCountdown); ++type) {
        audio.PlaySound(static_cast<ClipType>(type), false, true);
        EXPECT_EQ(Playing(audio.clipPropertiesList.at(type).clips.at(0)).size(), 1u) << type;
    }
    // Comes right after the same sound in the loop, so it must be dropped and leave one copy
    // playing.
    audio.PlaySound(ClipType::BulletSpawn, false, true);
    EXPECT_EQ(Playing("bullet_spawn").size(), 1u);
}

TEST_F(RunTest, DamageNumbersAreLimitedAndReusedFresh) {
    LaunchAt(0);
    for (int hit = 0; hit < 80; ++hit) DamageNumberManager::Instance()->SpawnText({}, 5, false, true);
    // Requests beyond the limit show nothing: of 80 made in one frame, 51 remain.
    EXPECT_EQ(Scenes::FindAll<DamageText>().size(), 51u);
    game.Step(0.45f);

    DamageNumberManager::Instance()->SpawnText({1, -2}, 15200, false, false);
    auto shown = Scenes::FindAll<DamageText>();
    ASSERT_EQ(shown.size(), 1u);
    // The earlier numbers are gone by now, so this one must carry nothing over from them: not
    // their text, colour or position.
    EXPECT_EQ(shown[0]->Get<Text>()->text, "15.2k");
    EXPECT_EQ(shown[0]->Get<Text>()->color, kWhite);
    EXPECT_LT(Distance(shown[0]->Position(), {1, -2}), 0.01f);
}

}  // namespace
