/*
 * Checks how modules fill the deck and what they do to the plane's stats in a run. Apart from the
 * deck test, which equips through the manager, the modules are written to the save before the run
 * starts. Their effects are then read as ratios to base values, with time stepped to either side
 * of a boost.
 */
#include "loadout/loadout_fixture.h"
#include "plane/bullets/bullet.h"
#include "plane/control/plane_attack_controller.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"

class ModuleTest : public LoadoutFixture {
protected:
    // The values are the numbers inside the save keys, so their order matters; 4 and 5 have no
    // name here.
    enum Id { kPowerCore, kRapidBlaster, kTitanArmor, kGoldMagnet, kSplitPrism = 6 };

    void Equip(int id, int level) {
        game.Set(fmt::format("Module_{}_equipped", id), 1);
        game.Set(fmt::format("Module_{}_level", id), level);
    }
};

TEST_F(ModuleTest, TheDeckHoldsAsManyAsTheLevelAllows) {
    game.Set("LevelIndex", 3);
    game.Launch();
    auto all = Modules().allPlaneModules;
    // Two slots are usable at this level, so the modules at 2 and 1 go in and the one at 0, which
    // comes last, is refused.
    for (int index : {2, 1, 0}) Modules().EquipModule(all[index]);
    EXPECT_FALSE(all[0]->IsEquipped());
    EXPECT_FALSE(Modules().HasEmptySlot());

    Modules().UnEquipModule(Modules().deck[0]);
    Modules().EquipModule(all[0]);
    EXPECT_FALSE(all[2]->IsEquipped());
    EXPECT_EQ(Modules().deck[0], all[0]);
    // The deck keeps positions while this list keeps the order of equipping: the newcomer takes
    // deck place 0 but stands second here.
    EXPECT_EQ(Modules().equippedModules, (std::vector{all[1], all[0]}));

    game.Set("LevelIndex", 25);
    game.Restart();
    EXPECT_EQ(Count(Modules().equippedModules), 2);
    EXPECT_EQ(Modules().UsableSlotCount(), 5);
}

TEST_F(ModuleTest, AllLevelsSoFarApplyAndSomeStatsAddWhileOthersMultiply) {
    Equip(kPowerCore, 2);
    Equip(kGoldMagnet, 1);
    Equip(kTitanArmor, 0);
    StartRun();
    float damage = PlaneUpgradeControllerABV::Instance()->PlaneAttackDamage();
    EXPECT_FLOAT_EQ(Stats().GetStat(StatType::DAMAGE), damage * 1.1f * 1.1f);
    EXPECT_FLOAT_EQ(Stats().GetStat(StatType::COINMULTIPLIER), 1.2f);
    // One more than the three hearts of a plane without modules.
    EXPECT_EQ(Health().currentHealth, 4);
    EXPECT_EQ(PlaneLocator::Instance()->enemyStatController->GetStat(StatType::COINMULTIPLIER), 1);
}

TEST_F(ModuleTest, RapidBlasterBurstsEveryTwentySecondsAndStacksWhenHit) {
    Equip(kRapidBlaster, 3);
    StartRun();
    auto boost = [] { return Stats().GetStat(StatType::FIRERATE) / Stats().BaseValue(StatType::FIRERATE); };
    // The waits add up to 14.5, 15.5, 18.5, 34.5, 35.5 and 38.5 seconds. The boost is seen at 15.5
    // and again at 35.5, twenty seconds apart, and is gone three seconds after each.
    for (auto [wait, expected] : {std::pair{14.5f, 1.0f}, {1, 1.5f}, {3, 1}, {16, 1}, {1, 1.5f}, {3, 1}}) {
        game.Step(wait);
        EXPECT_FLOAT_EQ(boost(), expected);
    }
    Health().TakeDamage(false);
    Health().TakeDamage(false);
    EXPECT_FLOAT_EQ(boost(), 2);
    game.Step(5.1f);
    EXPECT_FLOAT_EQ(boost(), 1);
}

TEST_F(ModuleTest, TitanArmorAnswersEveryHitAndTheLastHeartOnce) {
    Equip(kTitanArmor, 3);
    StartRun();
    float damage = Stats().BaseValue(StatType::DAMAGE);
    Health().TakeDamage(false);
    EXPECT_FLOAT_EQ(Stats().GetStat(StatType::DAMAGE), damage * 1.5f);

    Health().TakeDamage(false);
    Health().TakeDamage(false);
    // The heal lets the plane come down to its last heart a second time. Had that bonus been given
    // twice, the final factor would be 1.21 and not 1.1.
    Health().IncreaseHealth();
    Health().TakeDamage(false);
    game.Step(5.1f);
    EXPECT_FLOAT_EQ(Stats().GetStat(StatType::DAMAGE), damage * 1.1f);
}

TEST_F(ModuleTest, SplitPrismTurnsAKillIntoTwoThirdStrengthBullets) {
    Equip(kSplitPrism, 0);
    StartRun();
    // So little health that the first bullet to land kills it.
    Ref<Brekable> ball = Ball({0, 2}, 0.01f);
    Plane().Get<PlaneAttackController>()->BulletSpawn();
    game.StepUntil([&] { return ball->currentHealth <= 0; });

    auto fragments = Scenes::FindAll<Bullet>();
    ASSERT_EQ(Count(fragments), 2);
    EXPECT_FLOAT_EQ(fragments[0]->damage, Stats().GetStat(StatType::DAMAGE) / 3);
    EXPECT_NEAR(AngleBetween(fragments[0]->Object().Up(), fragments[1]->Object().Up()), 180, 0.1f);
}
