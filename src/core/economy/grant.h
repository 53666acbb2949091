#pragma once

#include <cstdint>
#include <vector>

#include "core/economy/item_type.h"
#include "core/economy/transaction_placement.h"

// Currency on its way to the player. From Promise to Pay it is kept in the save, so that a reload, a quit or a crash
// during a pickup's flight loses nothing.
struct Grant {
    ItemType type{};
    std::int64_t amount = 0;
    TransactionPlacement placement{};

    void Promise() const;
    void Pay() const;  // credits and reports it

    // What was promised and never paid, summed by currency and placement.
    static std::vector<Grant> StillOwed();
};
