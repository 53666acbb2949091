/*
 * Keeps a ledger of promised currency in the save, as JSON by currency and then by placement.
 * Promise adds to an entry; Pay takes the amount off, credits the Item and reports it. StillOwed
 * turns whatever remains back into grants and leaves the ledger alone until they are paid.
 */
#include "core/economy/grant.h"

#include <algorithm>
#include <limits>

#include "core/economy/economy_manager.h"
#include "engine/storage/json.h"
#include "engine/storage/save.h"

namespace {

// {"Gem": {"daily_chest": 12}}
constexpr const char* kOwedKey = "CurrencyInFlight";

Json ReadOwed() {
    std::optional<Json> owed = Json::TryParse(Save::GetString(kOwedKey, "{}"));
    // Text that isn't a JSON object counts as nothing owed.
    return owed && owed->IsObject() ? *owed : Json::Object();
}

void SetOrErase(Json& object, const char* key, Json value, bool keep) {
    if (keep) {
        object.Set(key, std::move(value));
    } else {
        object.Erase(key);
    }
}

void ChangeOwed(const Grant& grant, std::int64_t change) {
    Json owed = ReadOwed();
    Json ofType = Json::Object(owed[NameOf(grant.type)].Members());
    // A missing or negative entry counts as 0, which also keeps the subtraction on the next line
    // from overflowing.
    std::int64_t amount = std::max<std::int64_t>(ofType[NameOf(grant.placement)].Int64(0), 0);
    amount += std::min(change, std::numeric_limits<std::int64_t>::max() - amount);

    // Entries that reach 0 are removed, level by level. Paying 5 of the 12 in the example above
    // leaves 7; paying all 12 removes "daily_chest", then "Gem", then the key itself.
    SetOrErase(ofType, NameOf(grant.placement), amount, amount > 0);
    SetOrErase(owed, NameOf(grant.type), ofType, !ofType.Members().empty());
    if (owed.Members().empty()) {
        Save::Delete(kOwedKey);
    } else {
        Save::SetString(kOwedKey, owed.Dump());
    }
}

void Report(const Grant& grant) {
    EconomyManager& economy = *EconomyManager::Instance();
    int amount = TruncateToInt(static_cast<double>(grant.amount));
    // CurrencyDropManager reports enemies' coins and gems as sums by stage, so reporting them here
    // would count them twice. Boss cells are reported here whatever their placement.
    bool reportedByStage = grant.placement == TransactionPlacement::earning_from_enemy;

    if (grant.type == ItemType::Coin && !reportedByStage) economy.EarnCoinEvent(amount, grant.placement);
    if (grant.type == ItemType::Gem && !reportedByStage) economy.EarnGemEvent(amount, grant.placement);
    if (grant.type == ItemType::BossCell) economy.EarnBossCellEvent(amount, grant.placement);
}

}  // namespace

void Grant::Promise() const {
    ChangeOwed(*this, amount);
}

void Grant::Pay() const {
    ChangeOwed(*this, -amount);
    EconomyManager::Instance()->GetItem(type).Change(static_cast<float>(amount), true);
    // Comes after the credit, so that the reported balance includes this grant.
    Report(*this);
}

std::vector<Grant> Grant::StillOwed() {
    Json owed = ReadOwed();
    std::vector<Grant> grants;
    for (int index = 0; index < kItemTypeCount; ++index) {
        auto type = static_cast<ItemType>(index);
        for (const auto& [name, amount] : owed[NameOf(type)].Members()) {
            // An entry with an unknown placement name is passed over, but it stays in the save.
            std::optional<TransactionPlacement> placement = PlacementNamed(name);
            if (placement && amount.Int64(0) > 0) grants.push_back({type, amount.Int64(), *placement});
        }
    }
    return grants;
}
