/*
 * Turns the task catalogue into Mission objects and adds them to a TaskManager that it creates in
 * the scene. Each entry passes through ReadMission, which hands the type and the reward to readers
 * of their own; a word they don't know is rejected at the JSON value that holds it.
 */
#include "content/liveops/tasks.h"

#include <algorithm>
#include <array>

#include "content/scenes/main_scene.h"
#include "content/widgets/palette.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "liveops/tasks/task_manager.h"

namespace {

TaskType ReadType(const Json& name) {
    // In the order of TaskType.
    constexpr std::array kNames{
        "DESTROYBALL", "DESTROYSMALLBALL", "SPLITBALL",    "SURVIVESEC",         "SURVIVEWTHDAMAGESEC",   "EARN",
        "FIREBULLET",  "UPGRADEPLANE",     "CHAPTERENTER", "DESTROYSPECIALBALL", "DESTROYBALLWITHROCKET", "FROZENBALL",
        "ENTERGAME"};
    // The index becomes the TaskType value: SPLITBALL is found at 2 and becomes the enumerator
    // with value 2. A name added here must take the same place as in the enum, or the names after
    // it shift.
    const auto found = std::ranges::find(kNames, name.String());
    if (found == kNames.end()) name.Reject("not a type of task");
    return static_cast<TaskType>(found - kNames.begin());
}

Zolvane::Reward ReadReward(const Json& name) {
    using enum Zolvane::RewardType;
    if (name.String() == "coins") return {CURRENCY, "currency/coin", Palette::Gold, ItemType::Coin};
    if (name.String() == "gems") return {CURRENCY, "currency/gem", Palette::Magenta, ItemType::Gem};
    if (name.String() == "stars") return {STAR, "currency/star", Palette::Gold};
    // No return follows, so this relies on Reject not coming back.
    name.Reject("a task pays coins, gems or stars");
}

std::shared_ptr<Mission> ReadMission(const Json& data, bool daily) {
    return std::make_shared<Mission>(Mission{
        .taskName = data.At("name").String(),
        .taskType = ReadType(data.At("type")),
        .targetAmount = data.At("target").Int(),
        .dailyTask = daily,
        .taskReward = ReadReward(data.At("reward")),
        .rewardAmount = data.At("amount").Int(),
        .taskId = data.At("id").Int(),
    });
}

}  // namespace

void BuildTasks(MainScene& scene) {
    auto& manager = scene.AddManager<TaskManager>();
    const Json& catalogue = Assets::Data("tasks");
    // The list an entry stands in decides whether it is daily; the entry itself doesn't say.
    for (const Json& task : catalogue.At("daily").Items()) manager.allTasks.push_back(ReadMission(task, true));
    for (const Json& task : catalogue.At("weekly").Items()) manager.allTasks.push_back(ReadMission(task, false));
}
