#pragma once

struct MainScene;

// The page of coin rewards for levels reached, from data/level_reached_rewards.json, with its button on the fight page.
void BuildLevelReachedRewards(MainScene& scene);
