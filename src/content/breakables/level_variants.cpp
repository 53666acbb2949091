/*
 * Runs the four variant builders; the enemies need the campaign's ball spawner.
 */
#include "content/breakables/level_variants.h"

void BuildLevelVariants(MainScene& scene) {
    BuildSnakeLevel(scene);
    BuildWallLevel(scene);
    BuildBridgeDefence(scene);
    BuildCustomEnemies(scene);
}
