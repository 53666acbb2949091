/*
 * Keeps a draw of tasks in the save as one JSON text of names and a time.
 */
#include "liveops/tasks/current_tasks.h"

#include "engine/storage/json.h"
#include "engine/storage/save.h"

std::optional<CurrentTasks> CurrentTasks::Load(std::string_view key) {
    const Json stored = Json::TryParse(Save::GetString(key)).value_or(Json());
    const std::optional<DateTime> drawnAt = DateTime::FromIsoText(stored["dateTimeString"].String(""));
    // A missing key, broken JSON or a bad date all end here, and the caller then draws anew. An
    // empty list of names is still a valid draw.
    if (!drawnAt || !stored["taskNames"].IsArray()) return std::nullopt;

    CurrentTasks tasks;
    tasks.DateTimeValue = drawnAt->ToLocal();
    for (const Json& name : stored["taskNames"].Items()) tasks.taskNames.push_back(name.String(""));
    return tasks;
}

void CurrentTasks::Store(std::string_view key) const {
    const Json names = Json::Array({taskNames.begin(), taskNames.end()});
    Save::SetString(key, Json::Object({{"taskNames", names}, {"dateTimeString", DateTimeValue.ToIsoText()}}).Dump());
}
