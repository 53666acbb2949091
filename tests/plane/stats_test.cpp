/*
 * Tests how the plane's stats are put together from the profile, saved upgrades, the skill tree,
 * modules and ratios added during a run. Saved values are set before StartRun; changes within a
 * run go straight to the stat controller. Tests that start several runs quit the game in between,
 * so each run is built anew from the save.
 */
#include "plane/plane_fixture.h"
#include "plane/skins/plane_skin.h"
#include "plane/skins/plane_skin_controller.h"
#include "plane/stats/plane_profile.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"

using enum StatType;
using PlaneStatsTest = PlaneFixture;

TEST_F(PlaneStatsTest, ARunStartsFromTheProfileAndTheUpgrades) {
    game.Set("VersionUpdate", 1);
    game.Set("PlaneUpgrade_damage", 2);
    game.Set("PlaneUpgrade_firerate", 30);
    StartRun();
    // Two damage levels of 10 percent each give 5 × 1.1 × 1.1. Thirty fire rate levels add 0.01
    // each to the profile's 2.8.
    EXPECT_FLOAT_EQ(Stats().GetStat(DAMAGE), 5 * 1.21f);
    EXPECT_FLOAT_EQ(Stats().GetStat(FIRERATE), 3.1f);
    EXPECT_EQ(Stats().GetStat(HEALTH), 3);
    const auto& skins = Plane().Get<PlaneSkinController>()->planeSkins;
    for (const auto& skin : skins) {
        // Merging folds repeated types together, so an equal count means that each profile names
        // every stat type.
        EXPECT_EQ(Count(Stat::MergeStats(skin->planeProfile->stats)), kStatTypeCount);
        EXPECT_EQ(std::ranges::find(skin->planeProfile->stats, FIRERATE, &Stat::statType)->value, 2.8f);
    }
    // A rank-up walks all three lists with one index.
    const PlaneUpgradeControllerABV& page = *PlaneUpgradeControllerABV::Instance();
    EXPECT_GE(Count(skins), 8);
    EXPECT_EQ(Count(page.planeProfiles), Count(skins));
    EXPECT_EQ(Count(page.planeLevelUpExpCountsABVersion), Count(skins));
}

TEST_F(PlaneStatsTest, TheFirstLevelGivesAnExtraHeart) {
    game.Set("LevelIndex", 0);
    StartRun();
    // One more than the 3 hearts of the later level that the fixture sets.
    EXPECT_EQ(game.TextAt("Hearts"), "4");
}

TEST_F(PlaneStatsTest, ADamagedPlaneIndexIsClamped) {
    // Too high an index falls back to the last plane and a negative one to the first.
    for (auto [stored, name] : {std::pair{99, "sovereign"}, {-4, "dart"}}) {
        game.Set("SelectedPlaneIndex", stored);
        StartRun();
        EXPECT_EQ(Plane().Get<PlaneSkinController>()->currentPlaneSkin->planeProfile->planeName, name);
        game.Quit();
    }
}

// The tree multiplies critical damage and a module adds to it. The tree goes first, so the module's share stays whole.
TEST_F(PlaneStatsTest, TheTreeIsAppliedBeforeTheModules) {
    // Plays one whole run for the given setup. Both switches are written each time, because the
    // save could still hold those of the call before.
    const auto criticalDamage = [&](bool tree, bool module) {
        game.Set("BranchSkillTree_CriticalDamage_1_level", tree ? 1 : 0);
        game.Set("Module_4_level", 1);
        game.Set("Module_4_equipped", module ? 1 : 0);
        StartRun();
        const float value = Stats().GetStat(CRITICALDAMAGE);
        game.Quit();
        return value;
    };
    const float plain = criticalDamage(false, false);
    const float treeOnly = criticalDamage(true, false);
    const float moduleOnly = criticalDamage(false, true);
    // If either bonus did nothing, the sum below would hold in any order.
    ASSERT_GT(treeOnly, plain);
    ASSERT_GT(moduleOnly, plain);
    // With a factor T and an addition M this is plain × T + M. The other order would give (plain +
    // M) × T, which is too much by M × (T - 1).
    EXPECT_FLOAT_EQ(criticalDamage(true, true), treeOnly + (moduleOnly - plain));
}

TEST_F(PlaneStatsTest, RatiosAddUpAndTheMadKingDoesNotCountAsStrength) {
    StartRun();
    Stats().stats = {{DAMAGE, 10}, {PROJECTILECOUNT, 3}, {FIRERATE, 2}};
    Stats().AddRatio(PROJECTILECOUNT, 2, kMadKingSender);
    Stats().AddRatio(DAMAGE, 1, "SuperRevive");
    Stats().AddRatio(DAMAGE, 0.5f, "skill");
    EXPECT_EQ(Stats().GetStat(PROJECTILECOUNT), 5);
    // The ratios are summed before they multiply: 10 × (1 + 1 + 0.5) = 25. One after the other
    // they would give 30.
    EXPECT_EQ(Stats().GetStat(DAMAGE), 25);
    // The stat itself is 5 projectiles, but the DPS counts the 3 without the mad king's share.
    EXPECT_EQ(Stats().GetPlayerDPS(), 25 * 3 * 2);

    Stats().AddRatio(DAMAGE, -4, "curse");
    // The sum is 1 + 1.5 - 4 = -1.5, which is held at 0, while the DPS does not fall below 1.
    // Removing the curse brings back 25, so the limit does not eat into the other ratios.
    EXPECT_EQ(Stats().GetStat(DAMAGE), 0);
    EXPECT_EQ(Stats().GetPlayerDPS(), 1);
    Stats().RemoveRatiosFrom("curse");
    EXPECT_EQ(Stats().GetStat(DAMAGE), 25);
}

TEST_F(PlaneStatsTest, TemporaryChangesEndOnTheirOwnInRealTime) {
    StartRun();
    Stats().ChangeStatTemporary(BULLETSPEED, 0.5f, 1);
    Stats().ChangeStatTemporary(BULLETSPEED, 0.5f, 2);
    // With game time stopped, the changes can run out in real time alone. They end after 1 and 2
    // seconds, so the readings at 0, 1.1 and 2.2 seconds give 2, 1.5 and 1.
    Time::SetScale(0);
    for (float expected : {2.0f, 1.5f, 1.0f}) {
        EXPECT_EQ(Stats().GetStat(BULLETSPEED), expected);
        game.Step(1.1f);
    }
}

TEST(StatTest, MergesInTheOrderOfFirstOccurrence) {
    // Fire rate sums to 1 + 3 = 4 and keeps its first place, ahead of health.
    EXPECT_EQ(Stat::MergeStats({{FIRERATE, 1}, {HEALTH, 2}, {FIRERATE, 3}}),
              (std::vector<Stat>{{FIRERATE, 4}, {HEALTH, 2}}));
}
