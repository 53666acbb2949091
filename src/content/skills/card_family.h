#pragma once

#include <string>
#include <vector>

#include "content/scenes/main_scene.h"
#include "plane/stats/stat.h"

// One card as it is authored. Its texts are "SkillName_<name>" and "Skill_<name>"; its stats describe themselves.
struct CardDesign {
    std::string name;
    std::string icon;                // a file in the family's art folder, drawn in greys
    std::vector<std::string> needs;  // cards listed earlier; they decide its level
    float skillPoint = 0;
    std::vector<ComponentType> planeEffects;
    std::vector<ComponentType> bulletEffects;
    std::vector<Stat> stats;
};

template <class... Classes>
std::vector<ComponentType> Adds() {
    return {ComponentType::Of<Classes>()...};
}

// Enters a family's five cards in the catalogue. data/skills.json names the level that unlocks it.
void AddFamily(MainScene& scene, const std::string& family, const std::string& artFolder,
               const std::vector<CardDesign>& cards);
