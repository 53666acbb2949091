/*
 * Stores a drone's progress in the save under keys built from its droneId, and looks up the price
 * of its next level. Getters go to the save on every call instead of caching, so a setter's value
 * shows at the next read. Changing an id or a key format would cut players off from their saved
 * progress.
 */
#include "loadout/drones/drone_so.h"

#include <array>
#include <limits>

#include "engine/platform/log.h"
#include "engine/storage/save.h"

namespace {

using Prices = std::array<int, Feature::kMaxLevel>;
// Both tables are indexed by the current level: at level 1, reaching level 2 takes 25 cards and
// 750 gems.
constexpr Prices kCardPrices{10, 25, 50, 100};
constexpr Prices kGemPrices{250, 750, 1500, 3500};

int NextPrice(const Prices& prices, int level, std::string_view query) {
    if (level < Feature::kMaxLevel) return prices.at(level);
    Log::Error("Drone Level {} yanlış sorgu! hedef level isteği: {}", query, level + 1);
    // So large a price keeps a top-level drone from ever looking affordable.
    return std::numeric_limits<int>::max();
}

void CreateIfMissing(const std::string& key) {
    if (!Save::Has(key)) Save::SetInt(key, 0);
}

std::string PurchaseLevelKey(int droneId) {
    return fmt::format("Purchase_{}_Level", droneId);
}

std::string SeenKey(int droneId) {
    return fmt::format("DroneSeen_{}", droneId);
}

}  // namespace

std::string DroneSO::Key(std::string_view suffix) const {
    return fmt::format("Drone_{}_{}", droneId, suffix);
}

bool DroneSO::IsEquipped() const {
    // The default of -1 keeps drone 0 from counting as equipped when nothing has been saved.
    return Save::GetInt(kEquippedDroneKey, -1) == droneId;
}

int DroneSO::UnlockLevel() const {
    return Save::GetInt(Key("EffectiveUnlockLevel"), unlockedLevel);
}

void DroneSO::SetUnlockLevel(int level) {
    Save::SetInt(Key("EffectiveUnlockLevel"), level);
}

int DroneSO::DroneLevel() const {
    // Reading has a side effect: the first call writes a 0, while an existing level is left alone.
    CreateIfMissing(LevelKey());
    return GetLevel();
}

void DroneSO::SetDroneLevel(int level) {
    Save::SetInt(LevelKey(), level);
}

int DroneSO::CardCount() const {
    CreateIfMissing(CardKey());
    return GetCardCount();
}

bool DroneSO::IsPurchased() const {
    return Save::GetFlag(Key("IsPurchased"));
}

void DroneSO::SetIsPurchased(bool purchased) {
    Save::SetFlag(Key("IsPurchased"), purchased);
}

int DroneSO::PurchaseLevel() const {
    return IsPurchased() ? Save::GetInt(PurchaseLevelKey(droneId)) : -1;
}

void DroneSO::SetPurchaseLevel(int level) {
    Save::SetInt(PurchaseLevelKey(droneId), level);
}

int DroneSO::GetNextLevelCardCount() const {
    return NextPrice(kCardPrices, DroneLevel(), "GetNextLevelCardCount");
}

int DroneSO::GetNextGemCount() const {
    return NextPrice(kGemPrices, DroneLevel(), "GetNextGemCount");
}

int DroneSO::CardsToLeave(int level) const {
    // Expects a level below the top one, since at() throws past the table's end.
    return kCardPrices.at(level);
}

bool DroneSO::IsAbilitySeen() const {
    return Save::GetFlag(SeenKey(droneId));
}

void DroneSO::SetAbilitySeen() {
    Save::SetFlag(SeenKey(droneId), true);
}
