/*
 * Tests what the Drone base class does by itself, using a stub whose numbers are easy to follow.
 * Launch puts the stub in place of a real drone's prefab, and the tests then drive the run's
 * success, death and revive directly and watch the stub's tick count, its cleared flag and whether
 * it is active. The last test works on the drone manager and old save keys instead.
 */
#include "loadout/drones/drone.h"

#include "loadout/loadout_fixture.h"

namespace {

// The multiplier equals the level and the base cooldown is one second, so expected values can be
// worked out by hand.
struct TickingDrone : Drone {
    void GetCurrentData(int level) override {
        damageMultiplier = static_cast<float>(level);
        cooldown = 1;
    }
    Routine BehaviourRoutine() override {
        // The increment runs after the wait, so ticks counts completed cooldowns.
        for (;; ++ticks) co_await Seconds(TotalCoolDown());
    }
    void ClearData() override { cleared = true; }

    int ticks = 0;
    bool cleared = false;
};

}  // namespace

class DroneTest : public LoadoutFixture {
protected:
    // The prefab has to be swapped after the game has launched, when the drone can be found, and
    // before Play, which builds the drone from it.
    TickingDrone& Launch(int level) {
        game.Launch();
        auto drone = Drones().FindDrone(5);
        drone->dronePrefab = {"Ticking", [](SceneObject& object) { object.Add<TickingDrone>(); }};
        drone->SetDroneLevel(level);
        Drones().EquipDrone(drone);
        Play();
        return *Scenes::Find<TickingDrone>();
    }
};

TEST_F(DroneTest, ItFollowsThePlaneAndUsesItsStatsUntilTheRunEnds) {
    TickingDrone& drone = Launch(3);
    Stats().BaseValue(StatType::DAMAGE) = 10;
    Stats().BaseValue(StatType::DRONEDAMAGE) = 0.5f;
    Stats().BaseValue(StatType::DRONEFIRERATE) = 0.25f;
    // 10 damage times multiplier 3 times 1.5 for the bonus is 45, and a quarter off the one-second
    // cooldown leaves 0.75.
    EXPECT_FLOAT_EQ(drone.Damage(), 45);
    EXPECT_FLOAT_EQ(drone.TotalCoolDown(), 0.75f);

    game.Step(1);
    EXPECT_LT(Distance(drone.Position(), Plane().Position() + Vec3{-1, -0.5f}), 0.01f);

    GameManager::Instance()->Success();
    EXPECT_TRUE(drone.cleared);
    EXPECT_FALSE(drone.Object().ActiveSelf());
}

TEST_F(DroneTest, ADeathStopsAndHidesItAndARevivesBringsItBackWithOneLoop) {
    TickingDrone& drone = Launch(0);
    // A revive without a death before it must not start a second loop, which would give about
    // twice the three ticks.
    Health().OnRevive();
    game.Step(3.5f);
    EXPECT_EQ(drone.ticks, 3);

    Health().OnPlaneDeath();
    EXPECT_FALSE(drone.Object().ActiveSelf());
    game.Step(2);
    EXPECT_EQ(drone.ticks, 3);
    Health().OnRevive();
    EXPECT_TRUE(drone.Object().ActiveSelf());
    game.Step(1.5f);
    // The half second waited before the death is lost. Had the old wait gone on, 1.5 seconds would
    // have brought two ticks, not one.
    EXPECT_EQ(drone.ticks, 4);
    EXPECT_FALSE(drone.cleared);
}

TEST_F(DroneTest, AnOldSaveKeepsItsDronesAndLaterLevelsGiveNone) {
    game.Set("LevelIndex", 10);
    game.Set("EquippedDrone", "Electricity Drone");
    game.Set("Drone_6_EffectiveUnlockLevel", 2);
    game.Launch();
    EXPECT_EQ(Drones().currentDroneSO->droneId, 1);
    EXPECT_FALSE(Save::Has("EquippedDrone"));
    EXPECT_EQ(Drones().droneSOs.front()->droneId, 6);
    EXPECT_EQ(Drones().FindDrone(1)->PurchaseLevel(), 9);

    game.Set("LevelIndex", 50);
    game.Restart();
    EXPECT_EQ(Drones().FindDrone(2)->PurchaseLevel(), -1);

    Gems().SetAmount(250);
    Drones().FindDrone(2)->SetCardCount(10);
    // Drone 2 has the cards and gems but was not bought, so it does not count. Drone 1, with the
    // same, does.
    EXPECT_FALSE(Drones().AnyDroneUpgradeble());
    Drones().FindDrone(1)->SetCardCount(10);
    EXPECT_TRUE(Drones().AnyDroneUpgradeble());
}
