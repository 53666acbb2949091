/*
 * Turns the shipped CSV files into one sheet, and the sheet into a look-up table per language. The
 * files are read once for the process, while the choice of sheet and its signal belong to a
 * launch. AppendCsv collects rows and fills gaps; GetLocalizationSet later turns them from one row
 * per key into one map per language, and keeps the result until more rows are added. SelectSheet
 * changes the index and signals, so that listeners can fetch the new set.
 */
#include "core/localization/localization_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/math/numbers.h"
#include "engine/scene/per_launch.h"
#include "engine/storage/assets.h"
#include "engine/storage/csv.h"

namespace Kestrix::Distribution {
namespace {

std::string UpperCase(std::string code) {
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return code;
}

std::shared_ptr<const LocalizationSheet> ReadShippedSheet() {
    auto sheet = std::make_shared<LocalizationSheet>();
    sheet->name = "LocData";
    for (const std::string& file : Assets::List("text")) {
        // Keeps only the last part of the path: "x/menu.csv" becomes "text/menu.csv".
        const std::string asset = "text/" + file.substr(file.rfind('/') + 1);
        if (asset.ends_with(".csv")) sheet->AppendCsv(Assets::Text(asset), asset);
    }
    return sheet;
}

struct LoadedData {
    LoadedData() {
        // Static, so the data of each launch shares the one sheet and the set that it caches.
        static const std::shared_ptr<const LocalizationSheet> shipped = ReadShippedSheet();
        data = {.selectedSheetIndex = 0, .sheetVersions = {shipped}};
    }

    LocalizationData data;
    Signal<> sheetChanged;
};

}  // namespace

const LanguageRegistry* LocalizationSet::Find(std::string_view code) const {
    for (const auto& [languageCode, registry] : languages) {
        if (languageCode == code) return &registry;
    }
    return nullptr;
}

void LocalizationSheet::AppendCsv(std::string_view text, const std::string& source) {
    const std::vector<CsvRow> rows = ParseCsv(text, source);
    if (rows.empty()) return;

    const CsvRow codes(rows.front().begin() + 1, rows.front().end());
    // The first file fixes the columns; later ones must have the same codes in the same order.
    if (languageCodes.empty()) languageCodes = codes;
    if (codes.empty() || codes != languageCodes) throw std::runtime_error(source + ": the language columns differ");

    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        CsvRow cells(row->begin() + 1, row->end());
        if (cells.size() > codes.size()) throw std::runtime_error(source + ": too many cells for " + row->front());
        cells.resize(codes.size());
        for (std::string& cell : cells) {
            // Under EN,FR,DE the row "ok,Yes,,Ja" becomes Yes, Yes, Ja; an empty first cell stays
            // empty.
            if (cell.empty()) cell = cells.front();
        }
        translationRows.push_back({row->front(), std::move(cells)});
    }
    // The cached set lacks the new rows. Whoever still holds it keeps the old one alive.
    set.reset();
}

std::shared_ptr<const LocalizationSet> LocalizationSheet::GetLocalizationSet() const {
    if (set) return set;
    auto built = std::make_shared<LocalizationSet>();
    for (int column = 0; column < Count(languageCodes); ++column) {
        LanguageRegistry registry;
        for (const LocalizationRow& row : translationRows) {
            // emplace refuses a key that is there already, so a repeat across two files is caught
            // too.
            if (!registry.translations.emplace(row.key, row.translations.at(column)).second)
                throw std::runtime_error(fmt::format("{}: the key {} is repeated", name, row.key));
        }
        built->languages.emplace_back(UpperCase(languageCodes[column]), std::move(registry));
    }
    return set = built;
}

const LocalizationSheet* LocalizationData::SelectedSheet() const {
    if (selectedSheetIndex < 0 || sheetVersions.empty()) return nullptr;
    // An index past the end takes the last sheet: 5 with two sheets gives index 1.
    return sheetVersions[std::min(selectedSheetIndex, Count(sheetVersions) - 1)].get();
}

LocalizationData& LocalizationIO::Data() {
    return PerLaunch<LoadedData>().data;
}

bool LocalizationIO::HasData() {
    return !Data().sheetVersions.empty();
}

const LocalizationSheet* LocalizationIO::Sheet() {
    return Data().SelectedSheet();
}

void LocalizationIO::SelectSheet(int index) {
    // An index out of range is ignored, and no signal is sent.
    if (index < 0 || index >= Count(Data().sheetVersions)) return;
    Data().selectedSheetIndex = index;
    SheetChanged()();
}

int LocalizationIO::SheetIndexOf(std::string_view name) {
    const std::vector<std::string> names = GetSheetNames();
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::vector<std::string> LocalizationIO::GetSheetNames() {
    std::vector<std::string> names;
    for (const auto& sheet : Data().sheetVersions) names.push_back(sheet->name);
    return names;
}

Signal<>& LocalizationIO::SheetChanged() {
    return PerLaunch<LoadedData>().sheetChanged;
}

}  // namespace Kestrix::Distribution
