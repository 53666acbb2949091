#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/ref.h"

namespace SeasonPass::Tasks {

enum class SeasonTaskType { Daily, Season };
const char* NameOf(SeasonTaskType type);

class SeasonTaskInstance;

// One season task as authored: which list it may join, what it counts, its target and its pass XP. A kind is a
// subclass; one asset listens for at most one live instance at a time.
class SeasonTaskBaseSO : public Tracked {
public:
    std::string name;    // of the asset, the id when `taskId` is empty
    std::string taskId;  // in the save
    SeasonTaskType taskType = SeasonTaskType::Daily;
    std::string titleKey;
    int targetAmount = 1;
    int xpReward = 50;

    std::string TaskId() const { return taskId.empty() ? name : taskId; }

    virtual bool IsAvailable() = 0;  // may it be drawn now
    virtual void Activate(const std::shared_ptr<SeasonTaskInstance>& instance) = 0;
    virtual void Deactivate(SeasonTaskInstance& instance) = 0;
    virtual void SetupRuntimeParameters(SeasonTaskInstance& /*instance*/) {}
    virtual std::string GetFormattedTitle(const SeasonTaskInstance& instance) const;

    static void AddProgress(const std::shared_ptr<SeasonTaskInstance>& instance, int amount);
    static void SetProgress(const std::shared_ptr<SeasonTaskInstance>& instance, int amount);

protected:
    std::string TranslatedTitle() const;  // the key itself while it has no translation
};

// A task of the board: its count, its flags and the parameters that its kind rolled.
class SeasonTaskInstance {
public:
    std::shared_ptr<SeasonTaskBaseSO> TaskSO;
    std::string TaskId;
    SeasonTaskType TaskType = SeasonTaskType::Daily;
    int TargetAmount = 1;
    int CurrentAmount = 0;
    bool IsClaimed = false;
    bool HasCompletedEventFired = false;
    bool IsActive = false;  // listening; not saved
    std::map<std::string, std::string> RuntimeParameters;

    bool IsCompleted() const { return CurrentAmount >= TargetAmount; }
    float Progress() const;
    int XPReward() const { return TaskSO ? TaskSO->xpReward : 0; }

    void SetParameter(const std::string& key, std::string value) { RuntimeParameters[key] = std::move(value); }
    std::string GetParameter(const std::string& key, std::string defaultValue = {}) const;
    void SetParameterInt(const std::string& key, int value) { SetParameter(key, std::to_string(value)); }
    int GetParameterInt(const std::string& key, int defaultValue = 0) const;
    void SetParameterFloat(const std::string& key, float value);
    float GetParameterFloat(const std::string& key, float defaultValue = 0) const;

    static void Activate(const std::shared_ptr<SeasonTaskInstance>& instance);
    void Deactivate();
    bool Claim();  // gives the pass its XP
};

// Every "(x)" or other marker of a title, filled in.
std::string ReplaceAll(std::string text, std::string_view marker, std::string_view value);

}  // namespace SeasonPass::Tasks
