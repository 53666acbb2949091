#pragma once

#include "breakables/balls/brekable.h"

// Shows one more crack for each equal share of the full health that is gone.
void ShowCracks(const std::vector<Ref<SceneObject>>& cracks, float currentHealth, float baseHealth);

// A ball with a prize inside. It shows cracks in place of a number.
class CrackingBreakable : public Brekable, public IFrostable {
public:
    std::vector<Ref<SceneObject>> cracks;

    bool Hit(float damage, Ref<SceneObject> sender) override;

protected:
    void ShowHealth() override;
    void ShowHealthAfterHit() override { ShowHealth(); }  // a crack shows at once
};

// Bursts into coins, and now and then gems.
class CurrencyBreakable : public CrackingBreakable {
public:
    void Die(Ref<SceneObject> sender) override;
};

// The spinner ball: breaking it stops the run and opens the skill wheel.
class QuestionMarkBreakable : public CrackingBreakable {
public:
    Action myAnim;  // played in real time while the ball swells
    Template sparklePrefab;

    void Die(Ref<SceneObject> sender) override;

private:
    Routine Reveal();
};
