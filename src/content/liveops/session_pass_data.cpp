// The season's track and the two pools of season tasks, read from assets/data.
#include "content/liveops/session_pass_data.h"

#include <map>

#include "content/scenes/main_scene.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "liveops/pass/session_pass_controller.h"
#include "liveops/season/season_task_kinds.h"
#include "liveops/season/season_task_manager.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/drones/drone_manager.h"
#include "loadout/ultimates/ultimate_manager.h"
#include "plane/modules/module_manager.h"

using namespace SeasonPass::Tasks;

namespace {

using FeaturesByKey = std::map<std::string, std::shared_ptr<Feature>>;

// Entries are shared, not copied. If two features have the same card key, the one added last
// replaces the earlier one, so keys must be unique across all four lists.
template <class List>
void AddFeatures(FeaturesByKey& features, const List& list) {
    for (const auto& feature : list) features[feature->CardKey()] = feature;
}

// Needs the four managers to exist with their lists filled, so call it only after the scene is
// built.
FeaturesByKey AllFeaturesByKey(const MainScene& scene) {
    FeaturesByKey features;
    AddFeatures(features, scene.The<ModuleManager>().allPlaneModules);
    AddFeatures(features, scene.The<AbilityManager>().allAbilities);
    AddFeatures(features, scene.The<UltimateManager>().allUltimates);
    AddFeatures(features, scene.The<DroneManager>().droneSOs);
    return features;
}

// Cards take precedence: when "cards" is present, the function returns before it looks at any
// currency. Each card adds one entry to both lists, so featureSOs[i] always goes with
// cardCounts[i].
SessionPassReward ReadReward(const Json& data, const FeaturesByKey& features) {
    SessionPassReward reward;
    if (data.Has("cards")) {
        for (const Json& card : data.At("cards").Items()) {
            const auto found = features.find(card.At("card").String());
            if (found == features.end()) card.At("card").Reject("not the card key of a feature");
            reward.featureSOs.push_back(found->second);
            reward.cardCounts.push_back(card.At("count").Int());
        }
        return reward;
    }
    // A reward has room for one currency. Data with 100 coins and 5 gems would end as 5 gems,
    // since the later name overwrites the earlier; with none of the names, the reward keeps its
    // defaults.
    for (auto [name, type] :
         {std::pair{"coins", ItemType::Coin}, {"gems", ItemType::Gem}, {"bossCells", ItemType::BossCell}}) {
        if (!data.Has(name)) continue;
        reward.itemType = type;
        reward.amount = data.At(name).Int();
    }
    return reward;
}

SeasonTaskManager::Pool ReadPool(const Json& pool, SeasonTaskType type) {
    SeasonTaskManager::Pool assets;
    for (const Json& data : pool.Items()) {
        // The kind chooses the class of the task and gives null when it is unknown. Daily or
        // season comes from the caller, not from the data.
        auto asset = MakeSeasonTask(data.At("kind").String());
        if (!asset) data.At("kind").Reject("not a kind of season task");
        asset->name = asset->taskId = data.At("id").String();
        asset->taskType = type;
        asset->titleKey = data.At("title").String();
        asset->targetAmount = data.At("target").Int();
        asset->xpReward = data.At("xp").Int();
        assets.push_back(std::move(asset));
    }
    return assets;
}

}  // namespace

void LoadSessionPassData(MainScene& scene, SessionPassController& pass) {
    // The pass gets its data object at once, but the object stays empty until the callback runs.
    // The callback shares ownership of it and fills that same object, so pointers taken earlier
    // see the levels too.
    pass.passData = std::make_shared<SessionPassDataSO>();
    // The cards name features that later areas build.
    scene.WhenBuilt([&scene, data = pass.passData] {
        const Json& track = Assets::Data("session_pass");
        const FeaturesByKey features = AllFeaturesByKey(scene);
        data->seasonDurationDays = track.At("seasonDays").Int();
        int previousXP = 0;
        for (const Json& level : track.At("levels").Items()) {
            const int xp = level.At("xp").Int();
            // Equal steps are allowed: 0, 100, 100 passes, while 0, 100, 90 is rejected at the 90.
            // As the count starts from 0, a negative first level is rejected as well.
            if (xp < previousXP) level.At("xp").Reject("the XP of the levels must not go down");
            previousXP = xp;
            data->levels.push_back(
                {xp, ReadReward(level.At("free"), features), ReadReward(level.At("premium"), features)});
        }
    });
}

// Read at once, unlike the track, because tasks name no features and need no other area.
void LoadSeasonTaskPools(SeasonTaskManager& board) {
    const Json& catalogue = Assets::Data("season_tasks");
    board.dailyTaskCount = catalogue.At("dailyCount").Int();
    board.seasonTaskCount = catalogue.At("seasonCount").Int();
    board.dailyResetHours = catalogue.At("dailyHours").Int();
    board.seasonResetHours = catalogue.At("seasonHours").Int();
    board.dailyTaskPool = ReadPool(catalogue.At("daily"), SeasonTaskType::Daily);
    board.seasonTaskPool = ReadPool(catalogue.At("season"), SeasonTaskType::Season);
}
