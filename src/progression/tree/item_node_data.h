#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/vectors.h"

class SkillNodeData;
class UnlockableItemData;

// A node of the skill tree that gives a look for the plane. It costs nothing: reaching it unlocks the item.
class ItemNodeData {
public:
    std::shared_ptr<UnlockableItemData> unlockableItemData;
    Vec2 localPosition;  // column and row
    std::vector<std::shared_ptr<SkillNodeData>> nextSkillNodes;

    bool IsUnlocked() const;
    void SetUnlocked(bool unlocked);
    void UnlockNextNodes();

    bool IsClaimed() const;
    void ClaimReward();
    void SetItemSelected();  // if it is unlocked

private:
    std::string ClaimedKey() const;
};
