#pragma once

struct MainScene;

// The skill tree of data/skill_tree.json, with its manager. It needs the player's plane and the bottom bar.
void BuildSkillTree(MainScene& scene);
