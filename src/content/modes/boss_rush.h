#pragma once

#include <memory>
#include <vector>

struct MainScene;
struct VovazuvStageDataSO;

// The boss rush: its stages, the way in from the fight page, its panels and its display during a fight.
void BuildBossRush(MainScene& scene);

// The seven stages, as data/boss_rush.json authors them, with their bosses and their stage modifiers.
std::vector<std::shared_ptr<const VovazuvStageDataSO>> BossRushStages();
