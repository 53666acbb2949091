#pragma once

#include <memory>

#include "breakables/balls/brekable.h"

class SkillCard;
class SplinePath;
class SplinePositioner;
class SpriteRenderer;

// One segment of the snake. It rides the snake's path, and a segment with a card leaves it behind as a pickup.
class SnakeBreakable : public Brekable {
public:
    std::vector<Ref<SpriteRenderer>> sortingOrderSprites;  // drawn over the segments behind it
    Ref<SpriteRenderer> skillSpriteRenderer;               // shows the card in place of the number
    Template skillObject;                                  // the pickup, a SkillObject
    std::shared_ptr<SkillCard> skillCard;

    Ref<SplinePositioner> SplineFollower() const { return splinePositioner; }

    void Initiliaze(float health, Ref<SplinePath> splineComputer);
    void Initiliaze(float health, Ref<SplinePath> splineComputer, std::shared_ptr<SkillCard> card);
    // Segments farther from the tail, nearer to the head, are drawn on top.
    void SetPlace(int placesFromTail);

    bool Hit(float damage, Ref<SceneObject> sender) override;
    void Die(Ref<SceneObject> sender) override;
    void Bounce(Vec3 /*velocity*/) override {}

private:
    void OnCreated() override;

    Ref<SplinePositioner> splinePositioner;
    std::vector<int> authoredOrders;
    int authoredTextOrder = 0;
};
