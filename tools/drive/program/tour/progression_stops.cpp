// The skill tree, the looks of the plane, the boss-cell shop and the level-reached rewards.
#include "drive/program/tour/tour.h"

namespace {

using namespace Tour;

const Area kProgression({
    {.name = "skill_tree",
     .shows = "TreePage/SelectedNode",
     .save = {{"LevelIndex", 3}, {"BossCell_Amount", 20.0f}, {"BranchSkillTree_Damage_1_level", 3}},
     .steps = {"Buttons/SkillTree", "Coins_1"}},
});

}  // namespace
