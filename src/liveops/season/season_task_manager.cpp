/*
 * Keeps two lists of timed tasks, stores them as one JSON record and redraws a list from its asset
 * pool once its reset time has come. On start the record is loaded, then expired lists are
 * renewed, then the tasks are activated; without premium the start does nothing. Progress and
 * claims arrive through OnTaskProgressChanged and ClaimTask, which raise signals for listeners
 * such as the panel and then save. Instances are shared pointers, so the lists, the signals and
 * the panel's rows all see the same state.
 */
#include "liveops/season/season_task_manager.h"

#include <algorithm>
#include <set>

#include "core/analytics/event_manager.h"
#include "core/run/level_manager.h"
#include "core/startup/network_time.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/json.h"
#include "engine/storage/save.h"
#include "liveops/pass/session_pass_controller.h"
#include "liveops/pass/session_pass_save_manager.h"

namespace SeasonPass::Tasks {

namespace {

// Adds one to the level for analytics, so a current level of 0 is reported as 1; LevelShown does
// the same for the game level.
int PassLevelShown() {
    return SessionPassController::Instance()->CurrentLevel() + 1;
}

int LevelShown() {
    return LevelManager::Level() + 1;
}

Json ToJson(const SeasonTaskInstance& instance) {
    Json parameters = Json::Array();
    for (const auto& [key, value] : instance.RuntimeParameters)
        parameters.Push(Json::Object({{"Key", key}, {"Value", value}}));
    return Json::Object({
        {"TaskId", instance.TaskId},
        {"TargetAmount", instance.TargetAmount},
        {"CurrentAmount", instance.CurrentAmount},
        {"IsClaimed", instance.IsClaimed},
        {"HasCompletedEventFired", instance.HasCompletedEventFired},
        {"RuntimeParameters", parameters},
    });
}

// Writes each TaskId once: the first instance with an id is kept and later ones are skipped, the
// same rule ListFromJson applies when reading.
Json ListToJson(const SeasonTaskManager::Instances& list) {
    Json array = Json::Array();
    std::set<std::string> written;
    for (const auto& instance : list) {
        if (written.insert(instance->TaskId).second) array.Push(ToJson(*instance));
    }
    return array;
}

// Null pool slots are skipped and the first match wins. An empty pointer means that the pool has
// no such id.
std::shared_ptr<SeasonTaskBaseSO> FindAsset(const SeasonTaskManager::Pool& pool, const std::string& id) {
    for (const auto& asset : pool) {
        if (asset && asset->TaskId() == id) return asset;
    }
    return {};
}

// Joins the saved state to the pool's assets by id. A task whose asset is not in the pool is
// dropped with a warning, so the list can stay shorter than the configured count until its next
// renewal.
SeasonTaskManager::Instances ListFromJson(const Json& array, const SeasonTaskManager::Pool& pool) {
    SeasonTaskManager::Instances list;
    std::set<std::string> seen;
    for (const Json& saved : array.Items()) {
        const std::string id = saved["TaskId"].String("");
        if (!seen.insert(id).second) continue;
        auto asset = FindAsset(pool, id);
        if (!asset) {
            Log::Warning("[SeasonTaskManager] Task SO not found: {}", id);
            continue;
        }
        auto instance = std::make_shared<SeasonTaskInstance>();
        instance->TaskSO = asset;
        instance->TaskId = id;
        // ToJson does not write the type, so it has to come from the asset.
        instance->TaskType = asset->taskType;
        // A missing or non-positive target falls back to the asset's own. The amount is then held
        // between 0 and the chosen target: 12 saved against a target of 10 loads as 10.
        const int target = saved["TargetAmount"].Int(0);
        instance->TargetAmount = target > 0 ? target : asset->targetAmount;
        instance->CurrentAmount = std::clamp(saved["CurrentAmount"].Int(0), 0, instance->TargetAmount);
        instance->IsClaimed = saved["IsClaimed"].Bool(false);
        instance->HasCompletedEventFired = saved["HasCompletedEventFired"].Bool(false);
        // The parameters set up when the task was drawn are put back as saved. Calling
        // SetupRuntimeParameters here, as Renew does for new tasks, could replace them under a
        // task already in progress.
        for (const Json& entry : saved["RuntimeParameters"].Items())
            instance->SetParameter(entry["Key"].String(""), entry["Value"].String(""));
        list.push_back(std::move(instance));
    }
    return list;
}

SeasonTaskManager::Pool Candidates(const SeasonTaskManager::Pool& pool, SeasonTaskType type) {
    SeasonTaskManager::Pool candidates;
    for (const auto& asset : pool) {
        // An asset entered twice in the pool is taken once, so it can neither be drawn twice nor
        // gain a better chance than the others.
        if (!asset || asset->taskType != type || std::ranges::count(candidates, asset) > 0) continue;
        if (asset->IsAvailable()) candidates.push_back(asset);
    }
    return candidates;
}

// Shuffles by giving each candidate a random key, sorting by key and taking the first ones. With
// keys 0.7, 0.2 and 0.5 and a count of 2, the second and third candidates are drawn. Too few
// candidates means that all of them are returned.
SeasonTaskManager::Pool Drawn(const SeasonTaskManager::Pool& candidates, int count) {
    std::vector<std::pair<float, std::shared_ptr<SeasonTaskBaseSO>>> keyed;
    for (const auto& asset : candidates) keyed.emplace_back(Random().Value(), asset);
    std::ranges::stable_sort(keyed, {}, &std::pair<float, std::shared_ptr<SeasonTaskBaseSO>>::first);
    SeasonTaskManager::Pool drawn;
    for (const auto& [key, asset] : keyed) {
        if (Count(drawn) == count) break;
        drawn.push_back(asset);
    }
    return drawn;
}

}  // namespace

Ref<SeasonTaskManager> SeasonTaskManager::Existing() {
    return Scenes::Find<SeasonTaskManager>();
}

void SeasonTaskManager::OnStarted() {
    if (!SessionPassSaveManager::IsPremium()) return;
    // Load returns early when there is no readable record, so the lists must be emptied before it
    // runs.
    activeDailyTasks.clear();
    activeSeasonTasks.clear();
    Load();
    // Needs the reset times that Load has just restored; run before it, the check would judge the
    // lists by stale times.
    CheckAndRefresh();
    for (const auto& instance : AllActiveTasks()) SeasonTaskInstance::Activate(instance);
}

void SeasonTaskManager::OnDestroyed() {
    DeactivateAll();
}

void SeasonTaskManager::DeactivateAll() {
    for (const auto& instance : AllActiveTasks()) instance->Deactivate();
}

// Builds a new vector, so a caller's loop is not disturbed if the member lists change meanwhile.
// The instances themselves are shared, not copied.
SeasonTaskManager::Instances SeasonTaskManager::AllActiveTasks() const {
    Instances all = activeSeasonTasks;
    all.insert(all.end(), activeDailyTasks.begin(), activeDailyTasks.end());
    return all;
}

// A record that cannot be read counts as none, so the lists are drawn anew rather than never.
void SeasonTaskManager::Load() {
    // Both times go back to the default first, so an early return below leaves them in the past
    // and CheckAndRefresh draws both lists.
    dailyResetTime = seasonResetTime = DateTime();
    std::optional<Json> record = Json::TryParse(Save::GetString(SAVE_KEY));
    if (!record || !record->IsObject()) return;
    // Each time falls back by itself: if one cannot be parsed, just that list is renewed.
    dailyResetTime = DateTime::FromBinaryText((*record)["DailyResetTimeBinary"].String("")).value_or(DateTime());
    seasonResetTime = DateTime::FromBinaryText((*record)["SeasonResetTimeBinary"].String("")).value_or(DateTime());
    activeDailyTasks = ListFromJson((*record)["DailyTasks"], dailyTaskPool);
    activeSeasonTasks = ListFromJson((*record)["SeasonTasks"], seasonTaskPool);
    Log::Info("[SeasonTaskManager] Tasks loaded. Daily: {}, Season: {}", Count(activeDailyTasks),
              Count(activeSeasonTasks));
}

void SeasonTaskManager::CheckAndRefresh() {
    const DateTime now = TrustedNow();
    bool renewed = false;
    for (SeasonTaskType type : {SeasonTaskType::Daily, SeasonTaskType::Season}) {
        // The window ends at the reset time itself, so a list is renewed when now equals it.
        if (now < ResetTimeOf(type)) continue;
        Renew(type);
        renewed = true;
    }
    if (renewed) SaveTasks();
}

// Replaces one list and starts its new window. It does not save, which lets CheckAndRefresh and
// OnSeasonReset renew both lists and write the record once.
void SeasonTaskManager::Renew(SeasonTaskType type) {
    const bool daily = type == SeasonTaskType::Daily;
    Instances& list = ListOf(type);
    // The old list must be reported before it is cleared, since the event counts its completed
    // tasks. An empty list sends no event.
    if (!list.empty()) TrackRefresh(type, list);
    for (const auto& instance : list) instance->Deactivate();
    list.clear();
    // The new window runs from now, not from the old reset time: a daily list due at 08:00 but
    // renewed at 10:00 is next due at 10:00 the following day, with 24 hours set.
    ResetTimeOf(type) = TrustedNow().AddHours(daily ? dailyResetHours : seasonResetHours);

    const int requested = daily ? dailyTaskCount : seasonTaskCount;
    const Pool candidates = Candidates(PoolOf(type), type);
    // A shortage is logged but does not stop the renewal; the list is just shorter than requested.
    if (Count(candidates) < requested) {
        Log::Error("[SeasonTaskManager] Not enough {} tasks available! Requested: {}, Available: {}",
                   daily ? "daily" : "season", requested, Count(candidates));
    }
    const Pool drawn = Drawn(candidates, requested);
    if (Count(drawn) < requested)
        Log::Warning("[SeasonTaskManager] Only {} unique tasks available, requested {}", Count(drawn), requested);

    for (const auto& asset : drawn) {
        auto instance = std::make_shared<SeasonTaskInstance>();
        instance->TaskSO = asset;
        instance->TaskId = asset->TaskId();
        instance->TaskType = asset->taskType;
        instance->TargetAmount = asset->targetAmount;
        asset->SetupRuntimeParameters(*instance);
        list.push_back(std::move(instance));
    }
    // Activation waits until the list is complete, and the signal follows it, because the panel
    // reads the list back when it hears the signal.
    for (const auto& instance : list) SeasonTaskInstance::Activate(instance);
    OnTasksRefreshed(type);
    Log::Info("[SeasonTaskManager] {} tasks refreshed. Count: {}", NameOf(type), Count(list));
}

void SeasonTaskManager::SaveTasks() const {
    const Json record = Json::Object({
        {"DailyResetTimeBinary", dailyResetTime.ToBinaryText()},
        {"SeasonResetTimeBinary", seasonResetTime.ToBinaryText()},
        {"DailyTasks", ListToJson(activeDailyTasks)},
        {"SeasonTasks", ListToJson(activeSeasonTasks)},
    });
    Save::SetString(SAVE_KEY, record.Dump());
    Log::Info("[SeasonTaskManager] Tasks saved.");
}

// Expects the instance to hold its new amount already; this passes the change on, detects
// completion and saves.
void SeasonTaskManager::OnTaskProgressChanged(const std::shared_ptr<SeasonTaskInstance>& instance) {
    OnTaskProgressUpdated(instance);
    if (instance->IsCompleted() && !instance->IsClaimed && !instance->HasCompletedEventFired) {
        // Set before the signal, so a listener that reports progress again cannot trigger a second
        // completion. The flag is saved too, which keeps a reload from repeating the event.
        instance->HasCompletedEventFired = true;
        OnTaskCompleted(instance);
        TrackCompleted(*instance);
    }
    SaveTasks();
}

// Returns true just when the claim went through, and the panel pays its coins on that result. A
// null, unfinished or already claimed task changes nothing, and a refused Claim is neither
// signalled nor saved.
bool SeasonTaskManager::ClaimTask(const std::shared_ptr<SeasonTaskInstance>& instance) {
    if (!instance || !instance->IsCompleted() || instance->IsClaimed) return false;
    if (!instance->Claim()) return false;
    OnTaskClaimed(instance);
    SaveTasks();
    return true;
}

int SeasonTaskManager::GetClaimableTaskCount() const {
    return static_cast<int>(std::ranges::count_if(
        AllActiveTasks(), [](const auto& instance) { return instance->IsCompleted() && !instance->IsClaimed; }));
}

// Never negative: once the reset time has passed, the result is an empty span until the list is
// renewed.
TimeSpan SeasonTaskManager::DailyTimeRemaining() const {
    const DateTime now = TrustedNow();
    return dailyResetTime > now ? dailyResetTime - now : TimeSpan();
}

TimeSpan SeasonTaskManager::SeasonTimeRemaining() const {
    const DateTime now = TrustedNow();
    return seasonResetTime > now ? seasonResetTime - now : TimeSpan();
}

// Renews both lists whatever time they have left. As they are emptied first, Renew finds nothing
// to report and sends no refresh event.
void SeasonTaskManager::OnSeasonReset() {
    DeactivateAll();
    activeDailyTasks.clear();
    activeSeasonTasks.clear();
    Renew(SeasonTaskType::Daily);
    Renew(SeasonTaskType::Season);
    SaveTasks();
}

void SeasonTaskManager::TrackCompleted(const SeasonTaskInstance& instance) const {
    const bool daily = instance.TaskType == SeasonTaskType::Daily;
    const double hours = daily ? dailyResetHours : seasonResetHours;
    const double left = (daily ? DailyTimeRemaining() : SeasonTimeRemaining()).TotalHours();
    // Share of the window that had gone by at completion: with 24 hours set and 6 left, (24 - 6) /
    // 24 = 0.75. The clamp covers a remaining time longer than the configured window, and a window
    // of zero hours gives 0 instead of a division by zero.
    const float timeProgress = hours > 0 ? static_cast<float>(std::clamp((hours - left) / hours, 0.0, 1.0)) : 0;
    EventManager::Instance()->TrackEvent("SeasonTask_Completed", LevelShown(),
                                         Json::Object({{"taskId", instance.TaskId},
                                                       {"taskType", NameOf(instance.TaskType)},
                                                       {"targetAmount", instance.TargetAmount},
                                                       {"timeProgress", timeProgress},
                                                       {"seasonPassLevel", PassLevelShown()}}));
    Log::Info("[SeasonTaskManager] Analytics: Task Completed - {}, TimeProgress: {:.2f}", instance.TaskId,
              timeProgress);
}

void SeasonTaskManager::TrackRefresh(SeasonTaskType type, const Instances& replaced) const {
    const int completed = static_cast<int>(std::ranges::count_if(replaced, &SeasonTaskInstance::IsCompleted));
    const int total = Count(replaced);
    // The ratio goes out as a fraction and is logged as a percentage: 3 of 7 is about 0.43, logged
    // as 43%.
    const float ratio = total > 0 ? static_cast<float>(completed) / static_cast<float>(total) : 0;
    EventManager::Instance()->TrackEvent("SeasonTask_Refresh", LevelShown(),
                                         Json::Object({{"taskType", NameOf(type)},
                                                       {"completedCount", completed},
                                                       {"totalCount", total},
                                                       {"completionRatio", ratio},
                                                       {"seasonPassLevel", PassLevelShown()}}));
    Log::Info("[SeasonTaskManager] Analytics: Task Refresh - {}, Completed: {}/{} ({:.0f}%)", NameOf(type), completed,
              total, ratio * 100);
}

}  // namespace SeasonPass::Tasks
