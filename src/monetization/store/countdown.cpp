/*
 * Formats a time span as its two largest units, cutting off the rest: 49 h 30 min gives "2d 1h",
 * 59 s gives "0m 59s".
 */
#include "monetization/store/countdown.h"

#include <fmt/core.h>

std::string CountdownText(TimeSpan remaining) {
    if (remaining.TotalDays() >= 1)
        return fmt::format("{}d {}h", static_cast<int>(remaining.TotalDays()), remaining.Hours());
    if (remaining.TotalHours() >= 1)
        return fmt::format("{}h {}m", static_cast<int>(remaining.TotalHours()), remaining.Minutes());
    return fmt::format("{}m {}s", remaining.Minutes(), remaining.Seconds());
}
