#pragma once

#include "skills/cards/skill_card.h"

class Json;
struct MainScene;

// The snake, wall and bridge levels, and the hand-made enemies among a campaign level's balls. After the campaign.
void BuildLevelVariants(MainScene& scene);

// Each variant, from its part of data/variants.json.
void BuildSnakeLevel(MainScene& scene);
void BuildWallLevel(MainScene& scene);
void BuildBridgeDefence(MainScene& scene);
void BuildCustomEnemies(MainScene& scene);

// The cards of the catalogue that a variant's data names, in its order.
SkillCards VariantCards(const MainScene& scene, const Json& names);
