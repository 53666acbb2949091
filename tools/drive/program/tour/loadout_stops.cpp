// The inventory, the drones, their pop-ups and demonstrations, and the announcement of a new feature.
#include "core/run/game_manager.h"
#include "drive/bot/bot.h"
#include "drive/program/tour/tour.h"
#include "progression/features/feature_shown_manager.h"

namespace {

using namespace Tour;

// A player far enough on for every piece, with gems and cards to spend.
const std::vector<std::pair<std::string, Save::Value>> kStocked{
    {"LevelIndex", 40},         {"Gem_Amount", 2500.0f},       {"AbilitiesInit", 1},
    {"UltiesInit", 1},          {"Module_0_equipped", 1},      {"Module_0_level", 2},
    {"Module_2_equipped", 1},   {"Module_3_equipped", 0},      {"Module_3_cardCount", 7},
    {"Barrier_level", 1},       {"Barrier_collectedcard", 9},  {"equippedability", "Barrier"},
    {"Laser_level", 2},         {"equippedultimate", "Laser"}, {"DroneUnlockConditionMigrated", 1},
    {"Drone_0_IsPurchased", 1}, {"Drone_0_Level", 1},          {"EquippedDroneID", 0},
    {"Drone_0_CardCount", 12},
};

void AnnounceAfterAWin(Driver&) {
    // No level is played: the status is set to a win by hand, and before the call below, so that
    // the announcement is worked out as it would be after one.
    GameManager::Instance()->gameStatus = GameStatus::SUCCESS;
    // The callback is empty because nothing has to follow the announcement here. What is announced
    // depends on the stop's LevelIndex: 1 brings a module, 5 an ability and 23 an ultimate.
    FeatureShownManager::Instance()->CalculateIsNewFeatureUnlocted([] {});
}

void Fight(Driver& game) {
    // The bot cannot be hurt, so the run is still on when the stop, which has no wait, is reached.
    Bot(game, {.invulnerable = true}).Play(8);
}

// The purchase pop-up of the drone on the card at `frame` (counted from 1), with its demonstration under way.
Stop DronePurchase(std::string name, int frame, float wait = 4) {
    // `frame` is captured by value because the step runs long after this function has returned.
    // Frame 2 gives the path "Frames/DroneFrame[2]", the second card. The stops begin there
    // because the save already owns the first drone, whose card opens its information and not a
    // purchase.
    return {.name = std::move(name),
            .shows = "DronePurchase/Window",
            .save = kStocked,
            .steps = {"DroneButton",
                      [frame](Driver& game) { game.TapWhenReady(fmt::format("Frames/DroneFrame[{}]", frame)); }},
            .wait = wait};
}

// DronePurchase copies kStocked while this table is being built, so kStocked must stay defined
// above it. The locked stops leave it out and save only a low LevelIndex, since its levels and
// cards would open the very pieces they have to show closed.
const Area kLoadout({
    {.name = "inventory", .shows = "InventoryPage", .save = kStocked, .steps = {"Buttons/Inventory"}},
    {.name = "inventory_abilities",
     .shows = "AbilityList",
     .save = kStocked,
     .steps = {"Buttons/Inventory", "AbilitiesTab"}},
    {.name = "inventory_ultimates",
     .shows = "UltimateList",
     .save = kStocked,
     .steps = {"Buttons/Inventory", "UltimatesTab"}},
    {.name = "inventory_locked", .shows = "InventoryPage", .save = {{"LevelIndex", 3}}, .steps = {"Buttons/Inventory"}},
    {.name = "module_popup",
     .shows = "ModulePopUp/Window",
     .save = kStocked,
     .steps = {"Buttons/Inventory", "Cards/Module3"}},
    {.name = "module_locked",
     .shows = "ModulePopUp/Window",
     .save = {{"LevelIndex", 3}},
     .steps = {"Buttons/Inventory", "Cards/Module9"}},
    {.name = "ability_popup",
     .shows = "AbilityPopUp/Window",
     .save = kStocked,
     .steps = {"Buttons/Inventory", "AbilitiesTab", "Cards/Barrier"}},
    {.name = "ultimate_popup",
     .shows = "UltimatePopUp/Window",
     .save = kStocked,
     .steps = {"Buttons/Inventory", "UltimatesTab", "Cards/Laser"}},
    {.name = "drones", .shows = "DronePanel", .save = kStocked, .steps = {"DroneButton"}},
    {.name = "drone_information",
     .shows = "DroneInformation/Window",
     .save = kStocked,
     .steps = {"DroneButton", "Frames/DroneFrame"}},
    DronePurchase("drone_purchase", 2),
    DronePurchase("drone_demo_curve_laser", 3, 5),  // in its second beam
    DronePurchase("drone_demo_shield", 4),
    DronePurchase("drone_demo_sniper", 5),
    DronePurchase("drone_demo_saw_blade", 6),
    {.name = "new_feature_ability",
     .shows = "NewFeaturePanel",
     .save = {{"LevelIndex", 5}},
     .steps = {AnnounceAfterAWin},
     .wait = 4},
    {.name = "new_feature_ultimate",
     .shows = "NewFeaturePanel",
     .save = {{"LevelIndex", 23}},
     .steps = {AnnounceAfterAWin},
     .wait = 6.5f},
    {.name = "new_feature_module",
     .shows = "NewFeaturePanel",
     .save = {{"LevelIndex", 1}},
     .steps = {AnnounceAfterAWin},
     .wait = 2},
    {.name = "run_loadout", .shows = "AbilityDisplay", .save = kStocked, .steps = {StartLevel, Fight}, .wait = 0},
});

}  // namespace
