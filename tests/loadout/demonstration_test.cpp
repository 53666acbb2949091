#include "breakables/balls/dummy_breakable.h"
#include "engine/ui/image.h"
#include "loadout/demos/plane_attack_sample.h"
#include "loadout/drones/electricity_drone.h"
#include "loadout/loadout_fixture.h"
#include "loadout/ultimates/ultimate_laser.h"
#include "loadout/ultimates/ultimate_object.h"
#include "plane/bullets/bullet.h"
#include "progression/features/feature_shown_manager.h"
#include "skills/tesla/tesla_coil.h"

// Every demonstration runs in the menu, and leaves nothing in the world once its view is closed.
class DemonstrationTest : public LoadoutFixture {
protected:
    static FeatureShownManager& Shown() { return *FeatureShownManager::Instance(); }

    template <class T>
    static int Live() {
        return Count(Scenes::FindAll<T>());
    }
};

TEST_F(DemonstrationTest, EachDemonstrationPlaysAndLeavesNothingBehind) {
    game.Launch();
    ASSERT_EQ(Count(Shown().featureAndDemos), 13);
    for (const FeatureAndDemo& demo : Shown().featureAndDemos) {
        SCOPED_TRACE(demo.feature->CardKey());
        Shown().Initiliaze(*demo.feature);
        game.Step(9);
        EXPECT_GT(Live<DummyBreakable>(), 0);

        Shown().Close();
        game.StepFrames(2);
        EXPECT_EQ(Live<DummyBreakable>(), 0);
        EXPECT_EQ(Live<UltimateLaser>(), 0);
        EXPECT_EQ(Live<UltimateObject>(), 0);
        EXPECT_EQ(Live<ElectricArcRenderer>(), 0);
        // What a demonstration throws out of its own object lands at the top of the scene.
        for (const SceneObject* root : Scenes::Roots()) {
            for (const char* leftover : {"SawBlade", "LeftEmitter", "RightEmitter", "Wingman", "Barrier"}) {
                EXPECT_TRUE(root->name != leftover || root->IsBeingDestroyed()) << leftover;
            }
        }
    }
}

// Left open in the middle of its show, as the player leaves the game or the scene is loaded again.
TEST_F(DemonstrationTest, ADemonstrationCutOffByARestartFaultsNothing) {
    game.Launch();
    for (int index = 0; index < Count(Shown().featureAndDemos); ++index) {
        const FeatureAndDemo& demo = Shown().featureAndDemos.at(index);
        SCOPED_TRACE(demo.feature->CardKey());
        Shown().Initiliaze(*demo.feature);
        // A beam comes out of the pool and goes back to it.
        game.TryStepUntil([] { return Live<UltimateLaser>() > 0; }, 9);
        const int faultsBefore = Count(game.FaultLines());
        game.Restart();
        EXPECT_EQ(Count(game.FaultLines()), faultsBefore);
    }
}

TEST_F(DemonstrationTest, AWinAnnouncesTheAbilityOfTheNextLevelOnce) {
    game.Set("LevelIndex", 5);
    StartRun();
    GameManager::Instance()->gameStatus = GameStatus::SUCCESS;
    int continued = 0;
    Shown().CalculateIsNewFeatureUnlocted([&] { ++continued; });
    game.Step(0.5f);
    EXPECT_TRUE(game.Shows("Shockwave"));
    const NewFeaturePanelController& panel = *Shown().newFeaturePanelController;
    EXPECT_EQ(panel.panelImage->sprite, panel.panelSprites.at(1));  // an ability's emblem
    EXPECT_FALSE(game.CanTap("NewFeaturePanel/Claim"));
    game.Step(1.1f);
    game.Tap("NewFeaturePanel/Claim");
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(Shown().parent->ActiveSelf());

    Shown().CalculateIsNewFeatureUnlocted([&] { ++continued; });
    EXPECT_EQ(continued, 2);
}
