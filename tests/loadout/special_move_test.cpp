#include "breakables/spawning/brekable_spawner.h"
#include "engine/ui/image.h"
#include "loadout/abilities/ability.h"
#include "loadout/abilities/ability_use.h"
#include "loadout/loadout_fixture.h"
#include "loadout/ultimates/ultimate.h"
#include "loadout/ultimates/ultimate_object.h"
#include "skills/plane_effect.h"

namespace {

struct CountingAbility : Ability {
    void Use() override { ++uses; }
    int uses = 0;
};

struct CountingUltimate : PlaneEffect, IUltimate {
    void Use() override { ++uses; }
    int uses = 0;
};

}  // namespace

class AbilityTest : public LoadoutFixture {
protected:
    // It charges in one second.
    void SetUp() override {
        LoadoutFixture::SetUp();
        game.Launch();
        auto ability = Abilities().allAbilities.front();
        // The prefab must be swapped before the run begins, as the plane is searched for the
        // counting component once it plays.
        ability->abilityObjectPrefab = {"Counting", [](SceneObject& object) { object.Add<CountingAbility>(); }};
        // With the recharge speed of 0.5 granted below, the two seconds shrink to 2 * (1 - 0.5) =
        // 1. The holds in the tests are measured against that second.
        ability->chargingDurations[0] = 2;
        Abilities().EquipAbility(ability);
        GrantThroughTree(StatType::ABILITYRECHARGESPEED, 0.5f);
        Play();
    }

    void Hold(float seconds) {
        game.Touch({0.5f, 0.3f});
        game.Step(seconds);
    }
    void Lift() {
        game.Release();
        game.StepFrames(2);
    }

    static AbilityUse& Use() { return *Plane().Get<AbilityUse>(); }
    static int Uses() { return Plane().GetInChildren<CountingAbility>()->uses; }
};

TEST_F(AbilityTest, TheChargeAddsUpOverHoldsAndFiresOnceOnRelease) {
    Hold(0.6f);
    Lift();
    EXPECT_EQ(Uses(), 0);
    EXPECT_NEAR(Use().fillAmountImage->fillAmount, 0.6f, 0.04f);

    // Together with the first hold this makes 1.05 seconds, just past a full charge, though
    // neither hold would be enough alone.
    Hold(0.45f);
    EXPECT_TRUE(game.Shows("Lift your finger!"));
    Lift();
    EXPECT_EQ(Uses(), 1);
    EXPECT_EQ(Use().fillAmountImage->fillAmount, 0);
    EXPECT_FALSE(game.Shows("Lift your finger!"));
}

// The finger stays down while the panel opens and closes, so the lift that follows belongs to the
// old press and fires nothing. The later press of 0.05 seconds could never fill the charge, so its
// shot proves that the charge was kept.
TEST_F(AbilityTest, APanelKeepsTheChargeButOnlyANewPressArmsIt) {
    Hold(1.1f);
    Use().SkillPanelActive();
    game.StepFrames(2);
    Use().SkillPanelDeactive();
    Lift();
    EXPECT_EQ(Uses(), 0);

    Hold(0.05f);
    Lift();
    EXPECT_EQ(Uses(), 1);
}

TEST_F(AbilityTest, NothingFiresOnceTheRunIsOver) {
    Hold(1.1f);
    GameManager::Instance()->Fail(5);
    Lift();
    EXPECT_EQ(Uses(), 0);
}

using AbilityGaugeTest = LoadoutFixture;

// A run without an ability shows neither the charge gauge nor the locked one.
TEST_F(AbilityGaugeTest, ARunShowsTheChargeGaugeOnlyWithAnAbility) {
    game.Set("LevelIndex", 6);
    for (bool equipped : {false, true}) {
        SCOPED_TRACE(equipped);
        game.Launch();
        if (equipped) Abilities().EquipAbility(Abilities().allAbilities.front());
        Play();
        EXPECT_EQ(Abilities().abilitySlider->ActiveSelf(), equipped);
        EXPECT_FALSE(Abilities().abilityLockSlider->ActiveSelf());
        EXPECT_EQ(static_cast<bool>(Plane().GetInChildren<Ability>()), equipped);
        game.Quit();
    }
}

class UltimateTest : public LoadoutFixture {
protected:
    // It recharges in 3.5 to 7.5 seconds.
    void SetUp() override {
        LoadoutFixture::SetUp();
        game.Launch();
        auto ultimate = Ultimates().allUltimates.front();
        ultimate->ultimateEffectPrefab = ComponentType::Of<CountingUltimate>();
        Ultimates().EquipAbility(ultimate);
        // The times in the tests sit just outside the range of 3.5 to 7.5 seconds, so the outcome
        // does not depend on the time drawn.
        GrantThroughTree(StatType::ULTIMATERECHARGESPEED, 0.9f);
        Play();
    }

    static int Pickups() { return Count(Scenes::FindAll<UltimateObject>()); }
    static int Uses() { return Plane().Get<CountingUltimate>()->uses; }
};

TEST_F(UltimateTest, TheRechargeWaitsForTheBossAndTheNextKillDropsOnePickup) {
    BrekableSpawner::Instance()->isBossActive = true;
    // Longer than the longest recharge. If time with the boss counted, the pickup would be ready
    // at the first kill.
    game.Step(8);
    BrekableSpawner::Instance()->isBossActive = false;
    // Just short of the shortest recharge, so this kill must drop nothing.
    game.Step(3.4f);
    Ball({-1.5f, 3}, 1).Hit(5, {});
    EXPECT_EQ(Pickups(), 0);

    // Brings the boss-free time to 7.6 seconds, past the longest recharge. Two kills follow at
    // once, and only one may drop a pickup.
    game.Step(4.2f);
    for (float x : {0.0f, 1.5f}) Ball({x, 3}, 1).Hit(5, {});
    EXPECT_EQ(Pickups(), 1);
    game.StepUntil([] { return Pickups() == 0; });
    EXPECT_EQ(Uses(), 1);
}

TEST_F(UltimateTest, AMissedPickupIsLost) {
    // Two units to the side of the plane's path, so it leaves the screen uncaught.
    Instantiate(Ultimates().GetUlt(), {2, 0});
    game.StepUntil([] { return Pickups() == 0; });
    EXPECT_EQ(Uses(), 0);
}
