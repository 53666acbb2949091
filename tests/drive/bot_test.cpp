/*
 * Plays the launched game with an automatic player and checks what it achieves, from single dodges
 * to whole runs through the menus. A test first stores any saved values it needs, then launches
 * the game and hands the driver to a bot, which steps the game while it plays. Results are read
 * from the game's own managers and from the save, so the singletons used here exist only after the
 * launch. The bot's options switch off its steering or the plane's vulnerability, to leave one
 * ability at a time under test.
 */
#include "drive/bot/bot.h"

#include "bosses/boss.h"
#include "breakables/spawning/brekable_spawner.h"
#include "content/bosses/boss_catalogue.h"

#include "content/widgets/kit.h"
#include "core/layers.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "engine/storage/save.h"
#include "loadout/abilities/ability_use.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_health_controller.h"
#include "progression/shop/boss_cell_shop.h"
#include "progression/tree/branch_skill_tree_manager.h"
#include "support/game_test.h"

namespace {

using BotTest = GameTest;

// Looks the plane up anew on each call and dereferences it unchecked, so a game must be running.
SceneObject& Plane() {
    return *PlaneLocator::Instance()->playerPlaneTransform;
}

TEST_F(BotTest, APlaneThatNeverMovesLosesWithinFiveLevels) {
    game.Launch();
    Bot bot(game, {.moves = false});
    while (LevelManager::Level() < 5 && bot.PlayLevel()) bot.DoChores();
    EXPECT_LT(LevelManager::Level(), 5);
}

TEST_F(BotTest, GetsBackUnderABossThatCameDownOnThePlane) {
    game.Launch();
    Bot bot(game);
    bot.StartLevel();
    game.Release();
    // The test takes over the finger: the drag from 0.2 to 0.9 of the height carries the plane to
    // where the boss will come down.
    game.Drag({0.5f, 0.2f}, {0.5f, 0.9f}, 0.5f);
    game.Release();
    BrekableSpawner& spawner = *BrekableSpawner::Instance();
    ASSERT_TRUE(spawner.CallBossNow(BossNamed("Vesper")));
    game.Step(2);
    Ref<Boss> boss = spawner.currentBoss;
    // Without the plane above the boss, the bot would have nothing to get back from and the test
    // would prove nothing.
    ASSERT_GT(Plane().Position().y, boss->Position().y);

    // A destroyed boss empties the Ref, which counts as damage done and must be tested before the
    // health is read.
    EXPECT_TRUE(bot.PlayUntil([&] { return !boss || boss->CurrentHealth() < boss->BaseHealth(); }, 20));
}

TEST_F(BotTest, LeavesAWarningLineButOnlyAfterItsReactionTime) {
    game.Launch();
    Bot bot(game);
    bot.StartLevel();
    bot.Play(0.1f);
    // The warning is a bare vertical line on the Danger layer, so the bot has to recognise it by
    // how it is drawn.
    const auto warnOfBeam = [](float x) {
        auto& line = SceneObject::Create("Warning").Add<LineRenderer>();
        line.sortingLayer = SortingLayers::Danger;
        line.SetEnds({x, 5}, {x, -5});
    };
    warnOfBeam(0);

    // After 0.18 the plane must still be at the line, and after 0.58 in all it must be clear of
    // it, on whichever side.
    bot.Play(0.18f);
    EXPECT_NEAR(Plane().Position().x, 0, 0.01f);
    bot.Play(0.4f);
    EXPECT_GT(std::abs(Plane().Position().x), 0.4f);
}

TEST_F(BotTest, AnInvulnerablePlaneWinsUnhurt) {
    game.Launch();
    // As the plane stands still, the run has to be won without any steering.
    Bot bot(game, {.invulnerable = true, .moves = false});
    bot.StartLevel();
    EXPECT_TRUE(bot.FinishRun());
    EXPECT_FALSE(Plane().Get<PlaneHealthController>()->isHit);
}

// From the menu into each mode by its own controls, through a run, past its results and back.
TEST_F(BotTest, PlaysTheModesThroughTheirOwnControls) {
    game.Set("LevelIndex", 7);
    game.Set("FirstChapterAutoEntry", 1);
    game.Launch();
    Bot bot(game, {.invulnerable = true});
    EXPECT_TRUE(bot.PlayBossRush(1, "Easy"));  // past the mode's introduction, too
    EXPECT_EQ(Save::GetInt("VovazuvProtocol_S0_P0_Reward"), 1);
    EXPECT_EQ(bot.PlayRace(), 20);  // entering the race first
    EXPECT_EQ(Save::GetInt("ChampionsRushAttempCount"), 1);
    EXPECT_EQ(GameManager::Instance()->gameStatus, GameStatus::MENU);
}

TEST_F(BotTest, FollowsATutorialAndClosesAnOfferWithoutTakingIt) {
    game.Set("FirstChapterAutoEntry", 1);
    game.Launch();
    SceneObject& canvas = Scenes::Find<UIManager>()->Object();
    std::string tapped;
    // The handler keeps its own copy of the button's name. OnClick hands the widget back, so a
    // noted button can still be relabelled or used as the tutorial's hole.
    const auto note = [&](ButtonWidget button) {
        return button.OnClick(canvas, [&tapped, name = button.Object().name] { tapped += name; });
    };
    auto offer = PopUp(canvas, "Offer", "OFFER", {900, 900});
    note(AdButton(*offer.body, "ClaimTwice", "x2").At(0, 200));
    note(PriceButton(*offer.body, "ClaimPack", {})).label->text = "$1.99";
    auto lesson = note(OutlineButton(*offer.body, "Lesson", "HERE").At(0, -200));
    // The tutorial covers the canvas except for a hole at the lesson button, and goes away only
    // when that button is tapped. The offer then still stands open, with two buttons that would
    // take it.
    Ref<SceneObject> tutorial = Box(canvas, "Tutorial").Fill();
    tutorial->Add<CutOutMask>().hole = lesson;
    lesson.OnClick(canvas, [tutorial] { tutorial->SetActive(false); });
    offer.Object().SetActive(true);

    Bot(game).ClearTheWay();
    // Names are appended on each tap, so equality means one tap on the lesson and none on either
    // claim button.
    EXPECT_EQ(tapped, "Lesson");
    EXPECT_FALSE(offer.Object().ActiveSelf());
}

// Gems that no card level waits for buy boss cells, which the tree takes at once.
TEST_F(BotTest, SpendsSpareGemsOnBossCellsForTheTree) {
    game.Set("FirstChapterAutoEntry", 1);
    game.Set("LevelIndex", 5);
    game.Set("Gem_Amount", 5000.0f);
    game.Launch();
    // Counted after the launch but before the chores, so that only what the bot buys makes a
    // difference.
    int levelsBefore = BranchSkillTreeManager::Instance()->BoughtLevelCount();
    Bot(game).DoChores();
    const auto& offers = Scenes::Find<BossCellShop>(Include::Inactive)->GetCurrentItems();
    EXPECT_TRUE(std::ranges::any_of(offers, &BossCellShopItem::isPurchased));
    EXPECT_GT(BranchSkillTreeManager::Instance()->BoughtLevelCount(), levelsBefore);
}

TEST_F(BotTest, SaysSoWhenNothingLeadsOn) {
    game.Set("FirstChapterAutoEntry", 1);
    game.Launch();
    // A dimmer with no control on it leaves the bot nothing to tap: it must throw rather than wait
    // for ever.
    Dimmer(Scenes::Find<UIManager>()->Object());
    EXPECT_THROW(Bot(game).ClearTheWay(), DriverError);
}

TEST_F(BotTest, LiftsTheFingerForAChargedAbility) {
    game.Launch();
    Bot bot(game, {.invulnerable = true});
    bot.StartLevel();
    // A finger that is up while time stands still does not count as lifted.
    const auto lifted = [] { return Input::Released() && Time::Scale() > 0; };
    // With no charge shown, the finger must stay down the whole time; otherwise the lift below
    // could not be put down to the charge.
    ASSERT_FALSE(bot.PlayUntil(lifted, 4));
    bot.Play(0.5f);
    game.StepFrames(2);

    bool charged = false;
    EXPECT_TRUE(bot.PlayUntil(
        [&] {
            // The charge shows from the first check that finds the finger down and stays on after
            // it lifts: held gives true, and then true |= false is still true.
            Plane().Get<AbilityUse>()->chargeReady->SetActive(charged |= Input::Held());
            return lifted();
        },
        2));
}

}  // namespace
