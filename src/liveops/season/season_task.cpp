/*
 * Carries the progress of season tasks from a count to a claim. Progress is clamped to the
 * instance's target and reported to SeasonTaskManager; claiming a finished instance stops its
 * listening and pays its XP into the session pass. An instance must be activated to listen, and
 * once claimed it takes no more progress and cannot be activated again. Parameters of an instance
 * are kept as text and parsed when read.
 */
#include "liveops/season/season_task.h"

#include <algorithm>
#include <charconv>

#include "core/localization/localization.h"
#include "engine/platform/log.h"
#include "liveops/pass/session_pass_controller.h"
#include "liveops/season/season_task_manager.h"

namespace SeasonPass::Tasks {

const char* NameOf(SeasonTaskType type) {
    return type == SeasonTaskType::Daily ? "Daily" : "Season";
}

std::string ReplaceAll(std::string text, std::string_view marker, std::string_view value) {
    // An empty marker would be found at each position and the loop would not end. The search
    // resumes behind the inserted value, so a value that itself contains the marker is not
    // replaced again.
    if (marker.empty()) return text;
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
    return text;
}

std::string SeasonTaskBaseSO::TranslatedTitle() const {
    std::string translated = Localization::GetTranslation(titleKey, {}, false);
    return translated.empty() || translated == titleKey ? titleKey : translated;
}

std::string SeasonTaskBaseSO::GetFormattedTitle(const SeasonTaskInstance&) const {
    return TranslatedTitle();
}

namespace {

void ReportProgress(const std::shared_ptr<SeasonTaskInstance>& instance) {
    if (auto board = SeasonTaskManager::Existing()) {
        board->OnTaskProgressChanged(instance);
    } else {
        Log::Error("[SeasonTask] SeasonTaskManager.Instance is NULL!");
    }
}

}  // namespace

void SeasonTaskBaseSO::AddProgress(const std::shared_ptr<SeasonTaskInstance>& instance, int amount) {
    if (!instance || instance->IsClaimed) return;
    // Summed in long long so that a large amount cannot overflow int before the clamp. 8 of 10
    // plus 5 gives 10, and a negative amount stops at 0.
    const long long sum = static_cast<long long>(instance->CurrentAmount) + amount;
    instance->CurrentAmount = static_cast<int>(std::clamp<long long>(sum, 0, instance->TargetAmount));
    ReportProgress(instance);
}

void SeasonTaskBaseSO::SetProgress(const std::shared_ptr<SeasonTaskInstance>& instance, int amount) {
    if (!instance || instance->IsClaimed) return;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    instance->CurrentAmount = std::clamp(amount, 0, std::max(instance->TargetAmount, 0));
    ReportProgress(instance);
}

float SeasonTaskInstance::Progress() const {
    if (TargetAmount <= 0) return 0;
    return std::clamp(static_cast<float>(CurrentAmount) / static_cast<float>(TargetAmount), 0.0f, 1.0f);
}

std::string SeasonTaskInstance::GetParameter(const std::string& key, std::string defaultValue) const {
    auto found = RuntimeParameters.find(key);
    return found == RuntimeParameters.end() ? defaultValue : found->second;
}

// The whole text must be a number that fits: "12" gives 12, while "12x", an empty text or a
// missing key gives the default.
int SeasonTaskInstance::GetParameterInt(const std::string& key, int defaultValue) const {
    const std::string text = GetParameter(key);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : defaultValue;
}

// fmt writes the shortest text that reads back as the same float, in the form that from_chars
// below accepts.
void SeasonTaskInstance::SetParameterFloat(const std::string& key, float value) {
    SetParameter(key, fmt::format("{}", value));
}

float SeasonTaskInstance::GetParameterFloat(const std::string& key, float defaultValue) const {
    const std::string text = GetParameter(key);
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : defaultValue;
}

void SeasonTaskInstance::Activate(const std::shared_ptr<SeasonTaskInstance>& instance) {
    if (!instance || instance->IsActive || instance->IsClaimed || !instance->TaskSO) return;
    // Set before the asset is told, so a nested call returns at the check above.
    instance->IsActive = true;
    instance->TaskSO->Activate(instance);
}

void SeasonTaskInstance::Deactivate() {
    if (!IsActive) return;
    IsActive = false;
    if (TaskSO) TaskSO->Deactivate(*this);
}

bool SeasonTaskInstance::Claim() {
    if (CurrentAmount < TargetAmount || IsClaimed) return false;
    // Marked before the XP is added, so code that reacts to AddXP already sees the task as
    // claimed, and a second Claim returns false.
    IsClaimed = true;
    Deactivate();
    SessionPassController::Instance()->AddXP(XPReward());
    return true;
}

}  // namespace SeasonPass::Tasks
