#pragma once

struct MainScene;
class SessionPassController;
namespace SeasonPass::Tasks {
class SeasonTaskManager;
}

// The track of data/session_pass.json, filled in once every area is built, since its cards name their features.
void LoadSessionPassData(MainScene& scene, SessionPassController& pass);
// The two pools of data/season_tasks.json.
void LoadSeasonTaskPools(SeasonPass::Tasks::SeasonTaskManager& board);
