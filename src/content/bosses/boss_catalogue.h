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

// The bosses of the boss-rush stages, by stage and then by place in it, carry what that mode retunes:
//   1: Drizzle, Lancer, Cyclops, Halo, Bombardier        2: Warden, Bombardier, Voidcaller, Chamber, Curtain
//   3: Bombardier, Cortex, Voidcaller, Labyrinth, Orchard 4: Hydra, Leech, Juggler, Sentinel, Stingray
//   5: Serpent, Tremor, Oracle, Glare, Meteor             6: Mortar, Tyrant, Aegis, Mender, Rampart
//   7: Windmill, Corona, Warlock, Nova, Detonator

// The families of the catalogue, one in each file of roster/.
std::vector<BossRecipe> BallThrowers();
std::vector<BossRecipe> Throwers();
std::vector<BossRecipe> Guards();
std::vector<BossRecipe> Lasers();
std::vector<BossRecipe> Patterns();
std::vector<BossRecipe> Movers();
