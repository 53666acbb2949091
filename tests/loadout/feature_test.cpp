/*
 * Holds modules, abilities, ultimates and drones to the rules they share as a Feature: lookup by
 * card key, costs, clamped levels and saved progress. The tests write save keys directly, then
 * read them back through the feature or after a restart. The last two look at the events sent when
 * a run ends and at the gem counter in the menu.
 */
#include "core/localization/localization.h"
#include "loadout/loadout_fixture.h"

using FeatureTest = LoadoutFixture;

TEST_F(FeatureTest, EveryFeatureIsFoundByItsCardKeyAndIsDescribedAtEveryLevel) {
    game.Launch();
    std::set<int> announcedLevels;
    for (const std::shared_ptr<Feature>& feature : AllFeatures()) {
        SCOPED_TRACE(feature->CardKey());
        bool isDrone = feature->Type() == CardType::DRONE;
        EXPECT_EQ(FindFeature(feature->CardKey()), feature);
        EXPECT_NE(feature->TranslatedName(), "");
        EXPECT_GT(feature->UnlockLevel(), 0);
        // Insertion fails on a repeated level, so no two features other than drones may open
        // together. For a drone the insertion is skipped, and its level is not recorded.
        EXPECT_TRUE(isDrone || announcedLevels.insert(feature->UnlockLevel()).second);

        for (int level = 0; level <= Feature::kMaxLevel; ++level) {
            game.Set(feature->LevelKey(), level);
            EXPECT_GT(feature->GetCardCountForLevelUp(), 0);
            EXPECT_GT(feature->GetGemCountForLevelUp(), 0);
            // Drones build their description key from the original name and the others from the
            // name key, so a new feature needs a text for each level from 0 to kMaxLevel.
            EXPECT_TRUE(Localization::KeyExist(isDrone ? fmt::format("Drone_{}_Desc_{}", feature->OriginalName(), level)
                                                       : fmt::format("{}Desc_{}", feature->NameKey(), level)));
        }
    }
    EXPECT_EQ(FindFeature("Drone_3_CardCount"), nullptr);
}

// For the module, 4 cards are one short of 5. Adding 3 makes 7, the level takes 5, and 2 remain
// while the total earned stays at 7. Gems are tried one short and then exact, so the level must
// leave none.
TEST_F(FeatureTest, ALevelTakesItsCardsAndGemsAndSurvivesARestart) {
    struct Case {
        const char* cardKey;
        int cards;
        float gems;
        // Levelling goes through the manager of each kind, so the case carries its own call.
        Action levelUp;
    };
    const Case cases[] = {
        {"Module_0_cardCount", 5, 30, [] { Modules().LevelUpModule(*Modules().allPlaneModules[0]); }},
        {"Shockwave_collectedcard", 8, 80, [] { Abilities().LevelUpAbility(*Abilities().allAbilities[0]); }},
        {"Laser_collectedcard", 10, 150, [] { Ultimates().LevelUpAbility(*Ultimates().allUltimates[0]); }},
    };
    game.Launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardKey);
        auto feature = FindFeature(c.cardKey);
        feature->SetCardCount(c.cards - 1);
        Gems().SetAmount(c.gems);
        EXPECT_FALSE(feature->CanLevelUp());
        EXPECT_TRUE(feature->HasEnoughCards(1));
        feature->AddCard(3);
        Gems().SetAmount(c.gems - 1);
        EXPECT_FALSE(feature->CanLevelUp());
        Gems().SetAmount(c.gems);
        ASSERT_TRUE(feature->CanLevelUp());

        c.levelUp();
        game.Restart();
        EXPECT_EQ(Gems().Amount(), 0);
        EXPECT_EQ(feature->GetLevel(), 1);
        EXPECT_EQ(feature->GetCardCount(), 2);
        EXPECT_EQ(feature->GetTotalEarnCardCount(), c.cards + 2);
    }
}

TEST_F(FeatureTest, DamagedLevelsAreClampedAndTheTopLevelOffersNoUpgrade) {
    game.Launch();
    Gems().SetAmount(100000);
    for (const std::shared_ptr<Feature>& feature : AllFeatures()) {
        SCOPED_TRACE(feature->CardKey());
        // Cards and gems are plentiful, so only the level can refuse the upgrade.
        feature->SetCardCount(1000);
        game.Set(feature->LevelKey(), -3);
        EXPECT_EQ(feature->GetLevel(), 0);
        EXPECT_TRUE(feature->CanLevelUp());
        game.Set(feature->LevelKey(), 7);
        EXPECT_EQ(feature->GetLevel(), 4);
        EXPECT_FALSE(feature->CanLevelUp());
        // At the top level a drone reports too few cards even with 1000 in hand, while the other
        // kinds report enough.
        EXPECT_EQ(feature->HasEnoughCards(0), feature->Type() != CardType::DRONE);
    }
}

// Reported levels count from 1: a saved level of 2 is sent as 3, and the untouched module as 1. An
// unknown ultimate name is sent as an empty name with level 0.
TEST_F(FeatureTest, WhatIsEquippedIsRestoredAndReportedWithTheLevel) {
    game.Set("LevelIndex", 6);
    game.Launch();
    Modules().EquipModule(Modules().allPlaneModules[1]);
    Abilities().EquipAbility(Abilities().allAbilities[0]);
    game.Set("Shockwave_level", 2);
    game.Set("equippedultimate", "NoSuchThing");
    game.Restart();
    Play();
    GameManager::Instance()->Fail(0);

    std::string sent;
    for (const Json& event : game.services.events) sent += event.Dump();
    // Dump escapes the quotes of JSON held inside a string. Without the backslashes the expected
    // text can be searched for as it is written.
    std::erase(sent, '\\');
    for (const char* text :
         {R"({"unlocked_modules":3,"key_a":{"id":"rapid.blaster","level":1}})",
          R"({"unlocked_ability":1,"name":"shockwave","level":3})", R"({"unlocked_ultimate":0,"name":"","level":0})"}) {
        EXPECT_NE(sent.find(text), std::string::npos) << text << " is not in " << sent;
    }
}

TEST_F(FeatureTest, GemsShowInTheMenuFromTheFirstAbilityOn) {
    game.Set("LevelIndex", 5);
    game.Launch();
    game.Step(0.5f);
    // With no counter on show, the driver throws instead of returning a text.
    EXPECT_THROW(game.TextAt("GemCounter"), DriverError);
    game.Set("LevelIndex", 6);
    game.Restart();
    game.Step(0.5f);
    EXPECT_EQ(game.TextAt("GemCounter"), "0");
}
