// The skill tree, the looks of the plane, the boss-cell shop and the level-reached rewards.
#include "drive/program/tour/tour.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace {

using namespace Tour;

// A tap on a control once the tutorial's veil has opened over it, as a player who waits for the hand.
Step Pointed(std::string control) {
    // The step keeps its own copy of the path, since it runs after this function has returned,
    // when Travel walks the stop's steps.
    return [control](Driver& game) {
        // The veil's hole is matched by object name, so only the part after the last slash counts:
        // "Buttons/SkillTree" gives "SkillTree". With no slash, as in "Module0", rfind returns
        // npos, and adding 1 wraps it to 0, which keeps the whole string. The view points into the
        // closure's `control`, so it stays valid while the step runs.
        std::string_view name = std::string_view(control).substr(control.rfind('/') + 1);
        game.StepUntil([name] {
            for (const Ref<CutOutMask>& veil : Scenes::FindAll<CutOutMask>()) {
                // The null check on `hole` must stay ahead of the name comparison, which reads
                // through it. A veil that is open over another control doesn't count, so the wait
                // goes on.
                if (veil->IsLive() && UiSystem::IsVisible(veil->Object()) && veil->hole &&
                    veil->hole->Object().name == name)
                    return true;
            }
            return false;
        });
        // The tap gets the full path, not the short name used for the veil.
        game.TapWhenReady(control);
    };
}

// Runs as a stop's `prepare`, because entries in `save` write values and can't remove one. Travel
// calls it after MarkTutorialsDone and before the launch, so the game starts without this record.
void ForgetAbilityTutorial(Driver&) {
    Save::Delete("AbilityTutorialComplete");
}

// The tutorial stops begin at From::Launch, so Travel doesn't have the bot clear the way first.
// Each has a driver of its own, so a later one repeats the taps of those before it:
// tutorial_daily_claim opens the inventory, picks Module0 and equips it before it taps the shop.
const Area kProgression({
    {.name = "skill_tree",
     .shows = "TreePage/SelectedNode",
     .save = {{"LevelIndex", 3}, {"BossCell_Amount", 20.0f}, {"BranchSkillTree_Damage_1_level", 3}},
     .steps = {"Buttons/SkillTree", "Coins_1"}},
    {.name = "customization",
     .shows = "CustomizationPanel",
     .save = {{"LevelIndex", 3},
              {"Item_Unlocked_pattern_waves", 1},
              {"Item_Unlocked_color_rose", 1},
              {"Item_Unlocked_trail_stardust", 1}},
     .steps = {"Buttons/Upgrade", "Looks", "pattern_waves", "color_rose", "trail_stardust"}},
    {.name = "boss_cell_shop",
     .shows = "BossCellShopPanel",
     .save = {{"LevelIndex", 3}, {"Gem_Amount", 200.0f}},
     .steps = {"Buttons/SkillTree", "BossCellShopButton", "Offer0/Price"},
     .wait = 2},
    {.name = "level_rewards",
     .shows = "RewardPage/Window",
     .save = {{"LevelIndex", 4}},
     .steps = {"LevelRewards", "Claim"},
     .wait = 2},
    {.name = "tutorial_tree",
     .shows = "TutorialPointer/Veil",
     .save = {{"ShowTutorial", 1}, {"LevelIndex", 1}},
     .from = From::Launch},
    {.name = "tutorial_tree_root",
     .shows = "TutorialPointer/Veil",
     .save = {{"ShowTutorial", 1}, {"LevelIndex", 1}},
     .from = From::Launch,
     .steps = {Pointed("Buttons/SkillTree")}},
    {.name = "tutorial_plane",
     .shows = "TutorialPointer/Veil",
     .save = {{"ShowTutorial", 1}, {"LevelIndex", 1}},
     .from = From::Launch,
     .steps = {Pointed("Buttons/SkillTree"), Pointed("UpgradeNode"), Pointed("Buttons/Upgrade")}},
    {.name = "tutorial_module",
     .shows = "TutorialPointer/Veil",
     .save = {{"ModuleTutorialComplete", 0}, {"LevelIndex", 2}},
     .from = From::Launch,
     .steps = {Pointed("Buttons/Inventory")}},
    {.name = "tutorial_module_equip",
     .shows = "TutorialPointer/Veil",
     .save = {{"ModuleTutorialComplete", 0}, {"LevelIndex", 2}},
     .from = From::Launch,
     .steps = {Pointed("Buttons/Inventory"), Pointed("Module0")}},
    {.name = "tutorial_daily_shop",
     .shows = "TutorialPointer/Veil",
     .save = {{"ModuleTutorialComplete", 0}, {"LevelIndex", 2}},
     .from = From::Launch,
     .steps = {Pointed("Buttons/Inventory"), Pointed("Module0"), Pointed("ModulePopUp/Window/Body/Actions/Equip")}},
    {.name = "tutorial_daily_claim",
     .shows = "TutorialPointer/Veil",
     .save = {{"ModuleTutorialComplete", 0}, {"LevelIndex", 2}},
     .from = From::Launch,
     .steps = {Pointed("Buttons/Inventory"), Pointed("Module0"), Pointed("ModulePopUp/Window/Body/Actions/Equip"),
               Pointed("Buttons/Shop")}},
    {.name = "tutorial_ability",
     .shows = "TutorialPointer/Veil",
     .save = {{"LevelIndex", 6}},
     .prepare = ForgetAbilityTutorial,
     .from = From::Launch,
     .steps = {Pointed("Buttons/Inventory")}},
    {.name = "tutorial_ability_equip",
     .shows = "TutorialPointer/Veil",
     .save = {{"LevelIndex", 6}},
     .prepare = ForgetAbilityTutorial,
     .from = From::Launch,
     .steps = {Pointed("Buttons/Inventory"), Pointed("Cards/Shockwave")}},
});

}  // namespace
