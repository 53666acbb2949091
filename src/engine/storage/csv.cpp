/*
 * Reads the text in one pass with a single cursor, which ReadRows, ReadCell and ReadQuoted move on
 * through Skip and ReadUpTo. Cells are copied out, so the rows don't depend on the text
 * afterwards.
 */
#include "engine/storage/csv.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class CsvReader {
public:
    CsvReader(std::string_view text, const std::string& source) : text(text), source(source) {}

    std::vector<CsvRow> ReadRows() {
        std::vector<CsvRow> rows;
        // Otherwise the mark would join the first cell and hide its opening quote.
        Skip(kByteOrderMark);
        while (at < text.size()) {
            if (Skip("\r") || Skip("\n")) continue;
            CsvRow& row = rows.emplace_back();
            do {
                // A comma promises another cell, so "a," gives "a" and an empty one.
                row.push_back(ReadCell());
            } while (Skip(","));
        }
        return rows;
    }

private:
    bool Skip(std::string_view expected) {
        if (!text.substr(at).starts_with(expected)) return false;
        at += expected.size();
        return true;
    }

    std::string_view ReadUpTo(std::string_view stops) {
        const std::size_t start = at;
        at = std::min(text.find_first_of(stops, at), text.size());
        return text.substr(start, at - start);
    }

    std::string ReadCell() {
        std::string cell = Skip("\"") ? ReadQuoted() : "";
        // Text between a closing quote and the next comma is kept: "a"b reads as ab.
        return cell += ReadUpTo(",\r\n");
    }

    std::string ReadQuoted() {
        // Ends at the opening quote, so the error names the line where the cell began.
        const std::string_view before = text.substr(0, at);
        for (std::string cell;; cell += '"') {
            cell += ReadUpTo("\"");
            if (!Skip("\"")) {
                throw std::runtime_error(
                    fmt::format("{}: line {}: a quote is never closed", source, std::ranges::count(before, '\n') + 1));
            }
            // A doubled quote stands for one: "a""b" gives a, then the loop adds a quote, then b.
            if (!Skip("\"")) return cell;
        }
    }

    std::string_view text;
    const std::string& source;
    std::size_t at = 0;
};

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, const std::string& source) {
    return CsvReader(text, source).ReadRows();
}
