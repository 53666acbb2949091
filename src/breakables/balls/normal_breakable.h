#pragma once

#include "breakables/balls/brekable.h"

// The ordinary, pooled ball. It alone can take critical hits, and gives experience and duel points.
class NormalBreakable : public Brekable, public IFrostable {
public:
    bool Hit(float damage, Ref<SceneObject> sender) override;
    void Die(Ref<SceneObject> sender) override;

private:
    void RewardCampaignKill();
    void ScoreInDuel();
};
