#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/template.h"

class BossBuilder;

// A boss's name is part of the save's keys: never change one.
struct BossRecipe {
    const char* name;
    void (*build)(BossBuilder& boss);
};

std::vector<Template> AllBosses();
Template BossNamed(std::string_view name);  // throws for an unknown one

// The families of the catalogue, one in each file of roster/.
std::vector<BossRecipe> BallThrowers();
std::vector<BossRecipe> Throwers();
std::vector<BossRecipe> Guards();
std::vector<BossRecipe> Lasers();
std::vector<BossRecipe> Patterns();
std::vector<BossRecipe> Movers();
