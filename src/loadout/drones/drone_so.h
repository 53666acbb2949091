#pragma once

#include "engine/scene/template.h"
#include "progression/cards/feature.h"

inline constexpr std::string_view kEquippedDroneKey = "EquippedDroneID";

// A drone: it is bought with gems, and flies beside the plane while it is equipped.
class DroneSO : public Feature {
public:
    Template dronePrefab;  // its root carries the Drone
    Sprite droneIconSprite;
    Sprite droneBorderImage;
    Sprite droneBackgroundImage;
    int dronePurchaseCost = 0;
    int droneId = 0;

    CardType Type() const override { return CardType::DRONE; }
    std::string CardKey() const override { return Key("CardCount"); }
    std::string LevelKey() const override { return Key("Level"); }
    std::string NameKey() const override { return Key("Name"); }
    std::string DescriptionKey(int level) const override { return Key("Desc_" + std::to_string(level)); }
    std::string OriginalName() const override { return std::to_string(droneId); }
    Sprite Icon() const override { return droneIconSprite; }
    bool IsEquipped() const override;

    std::string droneName() const { return TranslatedName(); }
    int UnlockLevel() const override;  // an install may have its own
    void SetUnlockLevel(int level);
    int DroneLevel() const;
    void SetDroneLevel(int level);
    int CardCount() const;

    bool IsPurchased() const;
    void SetIsPurchased(bool purchased);
    int PurchaseLevel() const;  // -1 while it is not owned
    void SetPurchaseLevel(int level);

    // The same for all drones; the largest int at the top level.
    int GetNextLevelCardCount() const;
    int GetNextGemCount() const;
    int GetCardCountForLevelUp() const override { return GetNextLevelCardCount(); }
    float GetGemCountForLevelUp() const override { return static_cast<float>(GetNextGemCount()); }
    bool IsUpgradeable() const { return CanLevelUp(); }  // owned or not

    bool IsAbilitySeen() const;
    void SetAbilitySeen();

private:
    int CardsToLeave(int level) const override;
    std::string Key(std::string_view suffix) const;
};
