#include "content/scenes/main_scene.h"

#include "content/bosses/boss_parts.h"
#include "content/breakables/campaign.h"
#include "content/breakables/level_variants.h"
#include "content/core/core_content.h"
#include "content/liveops/league.h"
#include "content/liveops/session_pass.h"
#include "content/liveops/tasks.h"
#include "content/loadout/loadout.h"
#include "content/modes/boss_rush.h"
#include "content/modes/duel.h"
#include "content/modes/race.h"
#include "content/monetization/run_endings.h"
#include "content/monetization/store.h"
#include "content/plane/plane_upgrade_page.h"
#include "content/plane/planes.h"
#include "content/progression/boss_cell_shop.h"
#include "content/progression/customization_panel.h"
#include "content/progression/level_reached_rewards.h"
#include "content/progression/level_rewards.h"
#include "content/progression/level_road.h"
#include "content/progression/save_migration.h"
#include "content/progression/skill_tree.h"
#include "content/progression/tutorials.h"
#include "content/scenes/contacts.h"
#include "content/shell/shell_content.h"
#include "content/skills/skills_content.h"

// Components are created and started in the order of these lines, and so are the handlers of a run's start: the
// plane's skin, its stats and the tree, the modules, and then the ability and the ultimate.
void BuildMainScene() {
    SetUpContacts();
    MainScene scene;

    // The frame of the game.
    BuildTasks(scene);  // first, since the GameManager reports to it as it starts
    BuildSessionPass(scene);
    BuildCore(scene);
    BuildShell(scene);

    // The plane and what strengthens it.
    BuildPlanes(scene);
    BuildPlaneUpgradePage(scene);
    BuildSkillTree(scene);
    BuildCustomizationPanel(scene);
    BuildBossCellShop(scene);
    BuildLoadout(scene);
    BuildSkills(scene);

    // What it meets in a run.
    BuildCampaign(scene);
    BuildBosses(scene);
    BuildLevelVariants(scene);
    BuildRace(scene);

    // The modes.
    BuildBossRush(scene);

    // Between runs.
    BuildStore(scene);
    BuildLeague(scene);
    BuildLevelRewards(scene);
    BuildSaveMigration(scene);  // after the loadout, whose first launch zeroes the cards that it tops up
    BuildLevelRoad(scene);
    BuildLevelReachedRewards(scene);
    BuildRevivePanel(scene);
    BuildResultPages(scene);
    BuildDuel(scene);
    BuildTutorials(scene);  // last: they point into every page

    for (const Action& wire : scene.laterWiring) wire();
}
