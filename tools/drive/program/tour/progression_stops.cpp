// The skill tree, the looks of the plane, the boss-cell shop and the level-reached rewards.
#include "drive/program/tour/tour.h"

namespace {

using namespace Tour;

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
});

}  // namespace
