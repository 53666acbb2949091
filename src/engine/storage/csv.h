#pragma once

#include <string>
#include <string_view>
#include <vector>

using CsvRow = std::vector<std::string>;

// Splits comma-separated text with quoted cells; blank lines are skipped. Throws, naming `source` and the line, for a
// quote that is never closed.
std::vector<CsvRow> ParseCsv(std::string_view text, const std::string& source);
