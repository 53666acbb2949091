#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/time/date_time.h"

// One draw of tasks, as the save keeps it.
struct CurrentTasks {
    static constexpr char kDailyKey[] = "CurrentDailyTasks";
    static constexpr char kWeeklyKey[] = "CurrentWeeklyTasks";

    std::vector<std::string> taskNames;
    DateTime DateTimeValue;  // of the draw, on the device's local clock

    static std::optional<CurrentTasks> Load(std::string_view key);  // nothing if it is missing or unreadable
    void Store(std::string_view key) const;
};
