/*
 * Closes down a command by tallying the game's faults and turning success into an exit code.
 */
#include "drive/program/verdict.h"

#include <fmt/core.h>

#include <map>

#include "engine/math/numbers.h"

int ReportFaults(Driver& game) {
    game.Quit();
    std::map<std::string, int> faults;
    for (const std::string& line : game.FaultLines()) ++faults[line];
    // The map is sorted, so faults print alphabetically, not as they occurred.
    for (const auto& [line, count] : faults) fmt::print("{} ({} times)\n", line, count);
    return Count(game.FaultLines());
}

int Conclude(const Json& totals, bool passed) {
    fmt::print("{}\n", totals.Dump());
    return passed ? 0 : 1;
}
