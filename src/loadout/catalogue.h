#pragma once

#include <algorithm>
#include <string_view>

#include "engine/storage/save.h"

// Steps that the managers share. A catalogue is a list of shared features of one kind.

// The first of them that the save names as equipped, or none.
template <class Catalogue>
typename Catalogue::value_type FindEquipped(const Catalogue& catalogue) {
    auto found = std::ranges::find_if(catalogue, [](const auto& feature) { return feature->IsEquipped(); });
    return found == catalogue.end() ? nullptr : *found;
}

template <class Catalogue>
int CountUnlocked(const Catalogue& catalogue) {
    return static_cast<int>(
        std::ranges::count_if(catalogue, [](const auto& feature) { return feature->IsUnlocked(); }));
}

template <class Catalogue>
void ResetAtFirstLaunch(const Catalogue& catalogue, std::string_view doneKey) {
    if (Save::Has(doneKey)) return;
    Save::SetFlag(doneKey, true);
    for (const auto& feature : catalogue) feature->ResetProgress();
}
