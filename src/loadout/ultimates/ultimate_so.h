#pragma once

#include <optional>

#include "engine/scene/component_type.h"
#include "loadout/special_move.h"

inline constexpr std::string_view kEquippedUltimateKey = "equippedultimate";

// An ultimate: it fires when the plane catches the pickup that a ball drops now and then.
class UltimateSO : public SpecialMove {
public:
    std::optional<ComponentType> ultimateEffectPrefab;  // a PlaneEffect that is an IUltimate
    std::string ultimateName;
    int ultimateId = 0;
    Sprite ultimateSprite;

    CardType Type() const override { return CardType::ULTIMATE; }
    std::string NameKey() const override { return "Ultimate_" + std::to_string(ultimateId); }
    std::string OriginalName() const override { return ultimateName; }
    Sprite Icon() const override { return ultimateSprite; }
    bool IsEquipped() const override;

    bool IsUltimateSeen() const;
    void SetUltimateSeen();
};
