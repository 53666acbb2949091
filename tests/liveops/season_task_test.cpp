/*
 * Runs the season task board inside a launched game. The tests put values in the save, open the
 * menu as a premium holder, feed progress through EventBus or AddProgress, and then read the
 * board's lists, the save and the reported events. Saved values are set before the menu opens,
 * because the board picks its lists up from there. Quits, kills and reloads check what the save
 * brings back, and moving the game clock makes the 24-hour Daily list run out before the 168-hour
 * Season list.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/economy/item.h"
#include "core/events/event_bus.h"
#include "engine/scene/scenes.h"
#include "engine/storage/json.h"
#include "engine/storage/save.h"
#include "liveops/pass/session_pass_controller.h"
#include "liveops/season/season_task_kinds.h"
#include "liveops/season/season_task_manager.h"
#include "liveops/season/season_task_panel.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/drones/drone_manager.h"
#include "loadout/ultimates/ultimate_manager.h"
#include "plane/modules/module_manager.h"
#include "shell/menu_test.h"

namespace {

using namespace SeasonPass::Tasks;
using namespace GameEvents;

class SeasonTaskTest : public MenuTest {
protected:
    static SeasonTaskManager& Board() { return *SeasonTaskManager::Instance(); }

    // The premium flag has to be in the save before OpenMenu, since the board draws nothing for a
    // player without it. Owning a drone belongs to the setup too, so that the drone kinds can be
    // drawn.
    void OpenAsHolder(int levelIndex = 40) {
        game.Set("SessionPass_IsPremium", 1);
        game.Set("Drone_0_IsPurchased", 1);
        game.Set("DroneUnlockConditionMigrated", 1);
        OpenMenu(levelIndex);
    }

    // The board with the authored Daily asset of this kind as its only task, drawn anew.
    static std::shared_ptr<SeasonTaskInstance> OnlyTask(const std::string& kind, int target) {
        // The pool holds authored assets and not names, so a fresh model of the kind is made just
        // to compare its dynamic type with that of each entry.
        const auto model = MakeSeasonTask(kind);
        const auto& pool = Board().dailyTaskPool;
        const auto asset =
            std::ranges::find_if(pool, [&](const auto& entry) { return typeid(*entry) == typeid(*model); });
        EXPECT_NE(asset, pool.end());
        Board().dailyTaskPool = {*asset};
        // One asset in the pool and one task to draw leave the refresh no choice, so the task at
        // index 0 is of the wanted kind.
        Board().dailyTaskCount = 1;
        Board().ForceRefreshDailyTasks();
        // ADD_FAILURE records the failure without leaving the function, so an empty instance is
        // returned to let the caller go on without a null check.
        if (Board().ActiveDailyTasks().empty()) {
            ADD_FAILURE() << kind << " cannot be drawn";
            return std::make_shared<SeasonTaskInstance>();
        }
        auto task = Board().ActiveDailyTasks().at(0);
        // The drawn target is replaced, so the caller decides at which count the task is full.
        task->TargetAmount = target;
        return task;
    }
};
struct KindCase {
    std::string kind;
    std::function<void()> publish;  // one record that counts
    // The progress one publish should give: 1 for a plain occurrence, more where the record
    // carries an amount, such as 3 for EarnGemEvent{3}.
    int counted = 1;
};

// Every kind counts the record it listens to, also once the game has been quit and launched again.
TEST_F(SeasonTaskTest, EachKindCountsItsRecordAlsoAfterAReload) {
    OpenAsHolder();
    // One win record carries a drone, an ability, an ultimate and a module together, so the six
    // level and win kinds can share it.
    auto won = [] {
        LevelCompletedEvent record;
        record.equippedDrone = DroneManager::Instance()->droneSOs.at(0);
        record.equippedAbility = AbilityManager::Instance()->allAbilities.at(0);
        record.equippedUltimate = UltimateManager::Instance()->allUltimates.at(0);
        record.equippedModules = {ModuleManager::Instance()->allPlaneModules.at(0)};
        EventBus::Publish(record);
    };
    const std::vector<KindCase> cases{
        {"CollectDailyRewardsTaskSO", [] { EventBus::Publish(CollectDailyFreeRewardEvent{0}); }},
        {"CompleteLevelNoHitTaskSO", won},
        {"CompleteLevelTaskSO", won},
        {"DefeatBossTaskSO", [] { EventBus::Publish(BossDefeatedEvent{3}); }},
        {"DestroyStoneTaskSO", [] { EventBus::Publish(BallDestroyedEvent{}); }},
        {"DronePurchaseTaskSO", [] { EventBus::Publish(PurchaseDroneEvent{1}); }},
        {"EarnBossCellTaskSO", [] { EventBus::Publish(EarnBossCellEvent{2}); }, 2},
        {"EarnGemTaskSO", [] { EventBus::Publish(EarnGemEvent{3}); }, 3},
        {"FinishChampionRushTop3TaskSO", [] { EventBus::Publish(ChampionRushEndedEvent{2}); }},
        {"ReachWaveInChampionsRush", [] { EventBus::Publish(ReachChampionsRushWaveEvent{1}); }, 2},
        {"UpgradeAbilityTaskSO", [] { EventBus::Publish(AbilityUpgradeEvent{"Barrier"}); }},
        {"UpgradeDroneTaskSO", [] { EventBus::Publish(DroneUpgradeEvent{0}); }},
        {"UpgradePlaneModuleTaskSO", [] { EventBus::Publish(PlaneModuleUpgradeEvent{"Module_0"}); }},
        {"UpgradeSkillTreeTaskSO", [] { EventBus::Publish(UpgradeSkillTreeEvent{"root"}); }},
        {"UpgradeUltimateTaskSO", [] { EventBus::Publish(UltimateUpgradeEvent{"Laser"}); }},
        {"UseRerollTaskSO", [] { EventBus::Publish(UseRerollEvent{}); }},
        {"UseReviveTaskSO", [] { EventBus::Publish(ReviveUsedEvent{"Gem"}); }},
        {"UseTakeAllTaskSO", [] { EventBus::Publish(UseTakeAllEvent{}); }},
        {"WatchRewardedAdTaskSO", [] { EventBus::Publish(RewardedAdCompletedEvent{"test"}); }},
        {"WinWithAbilityTaskSO", won},
        {"WinWithDroneTaskSO", won},
        {"WinWithPlaneModuleTaskSO", won},
        {"WinWithUltimateTaskSO", won},
    };
    // Ties the table to the registered kinds: a kind added without a row here stops the test
    // before the loop.
    ASSERT_EQ(Count(cases), Count(SeasonTaskKindNames()));
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // A target of 10 stays above the highest count reached below, 2 * 3 gems = 6, so no count
        // is cut off at the target.
        auto task = OnlyTask(c.kind, 10);
        // A win counts only with the feature the task chose: make it the one equipped.
        task->SetParameter("targetAbilityName", AbilityManager::Instance()->allAbilities.at(0)->abilityName);
        task->SetParameterInt("targetDroneId", DroneManager::Instance()->droneSOs.at(0)->droneId);
        task->SetParameter("targetModuleName", ModuleManager::Instance()->allPlaneModules.at(0)->moduleName);
        task->SetParameterInt("targetUltimateId", UltimateManager::Instance()->allUltimates.at(0)->ultimateId);
        c.publish();
        EXPECT_EQ(task->CurrentAmount, c.counted);

        Scenes::Reload();
        game.Step(0.2f);
        ASSERT_FALSE(Board().ActiveDailyTasks().empty());
        // The instance is fetched again after the reload, because the count has to be the one
        // restored from the save and the next record has to reach the restored task, not the old
        // one.
        auto reloaded = Board().ActiveDailyTasks().at(0);
        EXPECT_EQ(reloaded->CurrentAmount, c.counted);
        c.publish();
        // Reaching a wave keeps the furthest wave and does not add up: wave record 1 counts as 2,
        // and the same record again leaves it at 2. The other kinds add, so 3 gems become 6.
        EXPECT_EQ(reloaded->CurrentAmount, c.kind == "ReachWaveInChampionsRush" ? c.counted : 2 * c.counted);
    }
}

TEST_F(SeasonTaskTest, TheBoardRunsForHoldersOnlyAndDrawsBothListsOnce) {
    OpenMenu(10);
    EXPECT_TRUE(Board().AllActiveTasks().empty());
    // Without premium the board not only stays empty but also writes no record, so a later
    // purchase starts with fresh windows.
    EXPECT_FALSE(Save::Has(SeasonTaskManager::SAVE_KEY));

    // The game is quit first, so that the premium flag set by OpenAsHolder is there when the board
    // starts.
    game.Quit();
    OpenAsHolder();
    EXPECT_EQ(Count(Board().ActiveDailyTasks()), 7);
    EXPECT_EQ(Count(Board().ActiveSeasonTasks()), 7);
    EXPECT_NEAR(Board().DailyTimeRemaining().TotalHours(), 24, 0.1);
    EXPECT_NEAR(Board().SeasonTimeRemaining().TotalHours(), 168, 0.1);
    std::set<std::string> ids;
    for (const auto& task : Board().AllActiveTasks()) ids.insert(task->TaskId);
    // Seven Daily and seven Season tasks with no id shared, neither within a list nor between the
    // two.
    EXPECT_EQ(Count(ids), 14);

    // The lists come back as they were until their window runs out, each on its own: the Daily list is drawn anew
    // and its progress is gone, while the Season list keeps its tasks and counts.
    const auto season = Board().ActiveSeasonTasks().at(0)->TaskId;
    // Every task gets one step of progress, so a list that was kept (1) can be told from one that
    // was drawn anew (0).
    for (const auto& task : Board().AllActiveTasks()) SeasonTaskBaseSO::AddProgress(task, 1);
    game.Quit();
    // 25 hours is past the Daily window of 24 but well inside the Season window of 168.
    game.clock.Advance(TimeSpan::FromHours(25));
    game.Launch();
    EXPECT_EQ(Board().ActiveSeasonTasks().at(0)->TaskId, season);
    for (const auto& task : Board().ActiveSeasonTasks()) EXPECT_EQ(task->CurrentAmount, 1) << task->TaskId;
    // The new window starts at the launch, not where the old one ended, which would leave 23
    // hours.
    EXPECT_NEAR(Board().DailyTimeRemaining().TotalHours(), 24, 0.1);
    EXPECT_EQ(Count(Board().ActiveDailyTasks()), 7);
    for (const auto& task : Board().ActiveDailyTasks()) EXPECT_EQ(task->CurrentAmount, 0) << task->TaskId;
}

TEST_F(SeasonTaskTest, AClaimPaysItsXPAndCoinsOnceAndSurvivesAQuit) {
    OpenAsHolder();
    auto task = OnlyTask("DefeatBossTaskSO", 2);
    int completions = 0;
    Board().OnTaskCompleted.Add(&Board(), [&](const auto&) { ++completions; });
    // Four bosses against a target of 2: the count stops at 2, and the completion is raised at the
    // second boss and not again for the third and fourth.
    for (int boss = 0; boss < 4; ++boss) EventBus::Publish(BossDefeatedEvent{boss});
    EXPECT_EQ(task->CurrentAmount, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Board().GetClaimableTaskCount(), 1);

    game.Tap("PassButton");
    game.Tap("TasksTab");
    game.Step(0.5f);
    const float coins = Item(ItemType::Coin).Amount();
    game.Tap("DailyTask/Claim");
    const int xp = Save::GetInt("SessionPass_XP");
    EXPECT_EQ(xp, task->XPReward());
    const float paid = Item(ItemType::Coin).Amount();
    EXPECT_GT(paid, coins);
    EXPECT_FALSE(Board().ClaimTask(task));

    // The game is killed straight after the claim, so the XP, the coins and the claimed mark must
    // already be stored by then.
    game.Kill();
    game.Launch();
    EXPECT_EQ(Save::GetInt("SessionPass_XP"), xp);
    EXPECT_EQ(Item(ItemType::Coin).Amount(), paid);
    ASSERT_EQ(Count(Board().ActiveDailyTasks()), 1);
    EXPECT_TRUE(Board().ActiveDailyTasks().at(0)->IsClaimed);
    // This is a new instance read from the save, so the refusal rests on the stored claimed mark
    // and not on the object claimed before.
    EXPECT_FALSE(Board().ClaimTask(Board().ActiveDailyTasks().at(0)));
    EXPECT_EQ(Save::GetInt("SessionPass_XP"), xp);
}

// The reports say how far into its window a task was completed, and how much of a list was done when it ran out.
TEST_F(SeasonTaskTest, ReportsTellWhenTasksAreDoneAndHowMuchOfAListWas) {
    OpenAsHolder();
    auto report = [&](std::string_view name) {
        // Searches from the newest event back, because the same name can be reported several
        // times. If none is found, an empty Json makes the reads below fall back to their
        // defaults.
        const auto found = std::find_if(game.services.events.rbegin(), game.services.events.rend(),
                                        [&](const Json& event) { return event["name"].String("") == name; });
        return found == game.services.events.rend() ? Json() : (*found)["context"];
    };
    game.clock.Advance(TimeSpan::FromHours(18));
    const auto& daily = Board().ActiveDailyTasks();
    // Completes three tasks in turn, so the newest completion report is about the one at index 2.
    for (int task = 0; task < 3; ++task) SeasonTaskBaseSO::AddProgress(daily.at(task), daily.at(task)->TargetAmount);
    const Json completed = report("SeasonTask_Completed");
    EXPECT_EQ(completed["taskId"].String(""), daily.at(2)->TaskId);
    EXPECT_EQ(completed["taskType"].String(""), "Daily");
    // 18 of the 24 hours have passed: 18 / 24 = 0.75.
    EXPECT_NEAR(completed["timeProgress"].Double(0), 0.75, 0.01);

    game.Quit();
    // 18 + 7 = 25 hours, so the Daily list runs out while the game is closed and is reported at
    // the next launch, with 3 of its 7 tasks done.
    game.clock.Advance(TimeSpan::FromHours(7));
    game.Launch();
    const Json refreshed = report("SeasonTask_Refresh");
    EXPECT_EQ(refreshed["taskType"].String(""), "Daily");
    EXPECT_EQ(refreshed["completedCount"].Int(0), 3);
    EXPECT_EQ(refreshed["totalCount"].Int(0), 7);
    EXPECT_NEAR(refreshed["completionRatio"].Double(0), 3.0 / 7, 0.001);
}

// What cannot be read counts as missing: the lists are drawn anew and the record is written whole again.
TEST_F(SeasonTaskTest, AnUnreadableRecordIsDrawnAnew) {
    // Three depths of damage: text that does not parse, valid JSON that is not an object, and an
    // object whose fields have the wrong types.
    for (const char* damaged : {
             R"({"DailyTasks": [oops)",
             R"([1, 2])",
             R"({"DailyResetTimeBinary": "soon", "SeasonResetTimeBinary": 12, "DailyTasks": [5, "x", {"TaskId": 7}],
                 "SeasonTasks": {"TaskId": "season_Gems"}})",
         }) {
        SCOPED_TRACE(damaged);
        game.Set(SeasonTaskManager::SAVE_KEY, std::string_view(damaged));
        OpenAsHolder();
        EXPECT_EQ(Count(Board().ActiveDailyTasks()), 7);
        EXPECT_EQ(Count(Board().ActiveSeasonTasks()), 7);
        EXPECT_NEAR(Board().DailyTimeRemaining().TotalHours(), 24, 0.1);
        const std::optional<Json> record = Json::TryParse(Save::GetString(SeasonTaskManager::SAVE_KEY));
        ASSERT_TRUE(record);
        EXPECT_EQ(Count((*record)["SeasonTasks"].Items()), 7);
        // Ends this launch, so the next damaged record is read by a board that starts afresh.
        game.Quit();
    }
}

TEST_F(SeasonTaskTest, CountdownsUseTheLargestWholeUnits) {
    // 29 h 59 min is 1 day, 5 hours and 59 minutes; only two units are shown and the rest is cut
    // off, not rounded up to 6h.
    EXPECT_EQ(FormatTaskCountdown(TimeSpan::FromMinutes(60 * 29 + 59)), "1d 5h");
    EXPECT_EQ(FormatTaskCountdown(TimeSpan::FromSeconds(59 * 60 + 59)), "59m 59s");
    // The second unit is shown even when it is zero.
    EXPECT_EQ(FormatTaskCountdown(TimeSpan::FromHours(2)), "2h 0m");
}

}  // namespace
