/*
 * Runs one table of abilities, ultimates and drones through the same path: write the level to the
 * save, equip by taps, restart, play, set the piece off and look for its effect. A row supplies
 * the save key, the taps, the trigger and the check, so a new piece needs a new row and no new
 * test body. The fixture's helpers build the tap paths and the triggers.
 */
#include "engine/render/line_renderer.h"
#include "loadout/abilities/ability_use.h"
#include "loadout/abilities/asistant_plane_ability.h"
#include "loadout/abilities/barrier_ability.h"
#include "loadout/drones/curve_laser_drone.h"
#include "loadout/drones/electricity_drone.h"
#include "loadout/drones/saw_blade_drone.h"
#include "loadout/drones/shield_drone.h"
#include "loadout/drones/shooting_drones.h"
#include "loadout/loadout_fixture.h"
#include "loadout/ultimates/ultimate_laser.h"
#include "plane/bullets/bullet_effects.h"
#include "plane/health/plane_collider_controller.h"
#include "skills/rocket/rocket_bullet.h"
#include "skills/tesla/tesla_coil.h"

// Each piece is equipped through the menu, at the lowest and the highest level, and then seen at work in a level.
class LoadoutScenarioTest : public LoadoutFixture {
protected:
    // An empty trigger marks a piece that acts by itself; acts is then polled while the game runs,
    // and is checked once more by the test in either case.
    struct Piece {
        const char* levelKey;
        std::vector<std::string> taps;  // in the menu, from the fight page
        std::function<void(Driver&)> trigger;
        std::function<bool()> acts;
    };

    // Needs a game that is not running, because the level and the emptied slots are written to the
    // save before Launch. The test restores that state with a Restart at the end of a round.
    void EquipAndPlay(const Piece& piece, int level) {
        game.Set("LevelIndex", 45);
        game.Set(piece.levelKey, level);
        // The save outlives a round, so without this the piece of the round before would still be
        // equipped and could produce the effect being looked for.
        for (const char* equipped : {"equippedability", "equippedultimate", "EquippedDroneID"}) Save::Delete(equipped);
        game.Launch();
        CloseMenuOffers();
        for (const std::string& tap : piece.taps) game.TapWhenReady(tap);
        game.Restart();  // what was equipped is in the save
        Play();
        // With no critical hits the damage of a round does not depend on chance.
        Stats().BaseValue(StatType::CRITICALCHANCE) = 0;
        Health().skillSelectShield = true;  // the balls of the level do not end the run meanwhile
        // A target just above the plane with a million health outlives the round. The Shockwave
        // check reads its health and counts any drop below 1e6 as a hit.
        Ball(Plane().Position() + Vec3{0.3f, 2.5f, 0}, 1e6f);
        if (piece.trigger) {
            piece.trigger(game);
        } else {
            // The result is not used here: if 15 seconds pass without the effect, the expectation
            // in the test reports it under the name of the piece.
            game.TryStepUntil(piece.acts, 15);  // a drone acts on its own cooldown
        }
    }

    // Holds a touch until the ready sign shows, at most 30 seconds, since the ability goes off on
    // release. The three frames after it give the new objects time to appear.
    static void ChargeAndRelease(Driver& game) {
        game.Touch({0.5f, 0.2f});
        game.StepUntil([] { return Plane().Get<AbilityUse>()->chargeReady->ActiveSelf(); }, 30);
        game.Release();
        game.StepFrames(3);
    }

    // Creates the pickup on the plane itself, so no recharge or kill has to come first, and leaves
    // 0.7 seconds for the catch and the start of the effect.
    static void CatchPickup(Driver& game) {
        Instantiate(UltimateManager::Instance()->GetUlt(), Plane().Position());
        game.Step(0.7f);
    }

    template <class T>
    static bool Exists() {
        return static_cast<bool>(Scenes::Find<T>());
    }

    static std::vector<std::string> InInventory(const char* tab, const char* card, const char* popUp) {
        return {"Inventory", tab, std::string("Cards/") + card, std::string(popUp) + "/Window/Body/Actions/Equip"};
    }
    // Objects of the same name are told apart by a one-based suffix that the first one lacks:
    // index 0 gives Frames/DroneFrame and index 1 gives Frames/DroneFrame[2].
    static std::vector<std::string> InDroneList(int index) {
        std::string frame = index == 0 ? "Frames/DroneFrame" : fmt::format("Frames/DroneFrame[{}]", index + 1);
        return {"DroneButton", frame, "DroneInformation/Window/Body/Actions/Equip"};
    }
};

TEST_F(LoadoutScenarioTest, EveryPieceEquippedInTheMenuActsInALevel) {
    // The number in a drone's save key is not its place in the list: Drone_4 is tapped at index 3,
    // because the table has no Drone_3.
    const std::vector<std::pair<std::string, Piece>> pieces{
        {"Ghost",
         {"Ghost_level", InInventory("AbilitiesTab", "Ghost", "AbilityPopUp"), ChargeAndRelease,
          [] { return Plane().Get<PlaneColliderController>()->ghostActivated; }}},
        {"Shockwave",
         {"Shockwave_level", InInventory("AbilitiesTab", "Shockwave", "AbilityPopUp"), ChargeAndRelease,
          [] { return Scenes::FindAll<Brekable>().front()->currentHealth < 1e6f; }}},
        {"Barrier",
         {"Barrier_level", InInventory("AbilitiesTab", "Barrier", "AbilityPopUp"), ChargeAndRelease, Exists<Barrier>}},
        {"Assistant",
         {"Assistant_level", InInventory("AbilitiesTab", "Assistant", "AbilityPopUp"), ChargeAndRelease,
          Exists<AsistantPlane>}},
        {"Laser",
         {"Laser_level", InInventory("UltimatesTab", "Laser", "UltimatePopUp"), CatchPickup, Exists<UltimateLaser>}},
        {"MadKing",
         {"MadKing_level", InInventory("UltimatesTab", "MadKing", "UltimatePopUp"), CatchPickup,
          [] { return Stats().GetStat(StatType::FIRERATE) > Stats().BaseValue(StatType::FIRERATE) * 2; }}},
        {"Satellite",
         {"Satellite_level", InInventory("UltimatesTab", "Satellite", "UltimatePopUp"), CatchPickup,
          [] { return Exists<RocketBullet>(); }}},
        {"Shotgun", {"Drone_0_Level", InDroneList(0), {}, Exists<ShotgunBullet>}},
        {"Electricity", {"Drone_1_Level", InDroneList(1), {}, Exists<ElectricArcRenderer>}},
        {"Curve laser",
         {"Drone_2_Level",
          InDroneList(2),
          {},
          [] { return !Scenes::Find<CurveLaserDrone>()->laserLineRenderer->points.empty(); }}},
        {"Shield", {"Drone_4_Level", InDroneList(3), {}, Exists<LaserCurveController>}},
        {"Sniper", {"Drone_5_Level", InDroneList(4), {}, Exists<BulletInfinitePiercingEffect>}},
        {"Saw blade",
         {"Drone_6_Level",
          InDroneList(5),
          {},
          [] { return !Scenes::Find<SawBladeDroneDamager>()->Object().Parent(); }}},
    };
    for (const auto& [name, piece] : pieces) {
        for (int level : {0, Feature::kMaxLevel}) {
            SCOPED_TRACE(fmt::format("{} at level {}", name, level));
            EquipAndPlay(piece, level);
            EXPECT_TRUE(piece.acts());
            game.Restart();
        }
    }
}
