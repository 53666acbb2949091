#pragma once

#include "engine/scene/component_type.h"
#include "plane/stats/stat.h"
#include "progression/cards/feature.h"

// What one level of a module adds to the plane.
struct ModuleEffects {
    std::vector<Stat> effectStats;
    std::vector<ComponentType> moduleBulletEffects;
    std::vector<ComponentType> planeEffects;
};

// Permanent equipment. While it is in the deck, every run starts with the effects of all its levels so far.
class PlaneModule : public Feature {
public:
    std::string moduleName;
    int moduleID = 0;
    std::vector<ModuleEffects> moduleEffectsByLevel;
    Sprite moduleSprite;
    std::vector<int> cardCountsForLevelUp;
    std::vector<int> upgradeCosts;  // gems

    CardType Type() const override { return CardType::MODULE; }
    std::string CardKey() const override;
    std::string LevelKey() const override;
    std::string NameKey() const override;
    std::string OriginalName() const override { return moduleName; }
    Sprite Icon() const override { return moduleSprite; }
    float GetGemCountForLevelUp() const override;

    bool CanLevelUpModule() const { return CanLevelUp(); }
    void LevelUpModule() { SpendCardsOnLevel(); }

    std::string EquippedKey() const;
    bool IsEquipped() const override;
    void EquipModule();
    void UNEquipModule();

    bool IsModuleSeen() const;
    void SetModuleSeen();

    void ExecuteModuleEffect() const;  // on the player's plane

private:
    int CardsToLeave(int level) const override { return cardCountsForLevelUp.at(level); }
};
