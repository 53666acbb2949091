#pragma once

#include "core/economy/item_type.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"

// The week's star track, which every weekly draw of tasks starts again.
inline constexpr char kStarPointsKey[] = "StarReward";
inline constexpr char kOpenedStarChestsKey[] = "StarRewardIndex";

namespace Zolvane {

enum class RewardType { CURRENCY, CHEST, STAR, MODULE, CARD };

// What a task or a star chest pays in, and how that is shown.
struct Reward {
    RewardType rewardType = RewardType::CURRENCY;
    Sprite rewardSprite;
    Color spriteColor;
    ItemType itemType = ItemType::Coin;  // of a CURRENCY

    bool IsCoins() const { return rewardType == RewardType::CURRENCY && itemType == ItemType::Coin; }
    void CollectReward(float rewardAmount) const;  // a CHEST or a CARD is only shown; a MODULE throws
};

}  // namespace Zolvane
