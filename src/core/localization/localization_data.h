#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/signal.h"

namespace Kestrix::Distribution {

// The texts of one language, by key.
struct LanguageRegistry {
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> translations;
};

// A sheet made ready for look-ups: every language has every key.
struct LocalizationSet {
    std::vector<std::pair<std::string, LanguageRegistry>> languages;  // by upper-case code, in column order

    const LanguageRegistry* Find(std::string_view code) const;
};

struct LocalizationRow {
    std::string key;
    std::vector<std::string> translations;
};

// One version of the whole table.
class LocalizationSheet {
public:
    std::string name;
    std::vector<std::string> languageCodes;
    std::vector<LocalizationRow> translationRows;

    // Adds the rows of "Key,EN,FR,..." text. An empty or missing cell takes the first language's text.
    void AppendCsv(std::string_view text, const std::string& source);

    // Built at the first call. Throws for a repeated key.
    std::shared_ptr<const LocalizationSet> GetLocalizationSet() const;

private:
    mutable std::shared_ptr<const LocalizationSet> set;
};

struct LocalizationData {
    int selectedSheetIndex = -1;
    std::vector<std::shared_ptr<const LocalizationSheet>> sheetVersions;

    const LocalizationSheet* SelectedSheet() const;
};

// Holds "LocData": the files of assets/text, joined into one sheet.
class LocalizationIO {
public:
    static LocalizationData& Data();
    static bool HasData();
    static const LocalizationSheet* Sheet();

    static void SelectSheet(int index);
    static int SheetIndexOf(std::string_view name);  // -1 if there is none
    static std::vector<std::string> GetSheetNames();
    static Signal<>& SheetChanged();
};

}  // namespace Kestrix::Distribution
