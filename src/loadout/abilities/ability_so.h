#pragma once

#include "engine/scene/template.h"
#include "loadout/special_move.h"

inline constexpr std::string_view kEquippedAbilityKey = "equippedability";

// An ability: it charges while the finger is held, and fires when it is lifted.
class AbilitySO : public SpecialMove {
public:
    Template abilityObjectPrefab;  // its root carries the Ability
    std::string abilityName;
    int abilityId = 0;
    Sprite abilitySprite;
    std::vector<float> chargingDurations;  // seconds, by level
    std::vector<float> abilityDurations;

    CardType Type() const override { return CardType::ABILITY; }
    std::string NameKey() const override { return "Ability_" + std::to_string(abilityId); }
    std::string OriginalName() const override { return abilityName; }
    Sprite Icon() const override { return abilitySprite; }
    bool IsEquipped() const override;

    bool IsAbilitySeen() const;
    void SetAbilitySeen();
};
