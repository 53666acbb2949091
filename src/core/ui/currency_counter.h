#pragma once

#include "core/economy/item_type.h"
#include "engine/scene/component.h"

class CanvasGroup;

// One balance in the top bar. It makes room for the run's display when a run starts; while it is tucked away it still
// peeks out whenever its balance changes.
class CurrencyCounter : public Component {
public:
    struct ShownOver {
        bool menu = false;
        bool run = false;
        bool reviveOffer = false;
        bool results = false;
    };

    ItemType itemType{};
    ShownOver shownOver;
    Ref<SceneObject> icon;
    Vec2 positionInRun;
    Vec2 sizeInRun;

private:
    void OnStarted() override;
    void Update() override;

    bool IsWanted() const;
    void MoveAside();
    void OnAmountChanged();

    Ref<CanvasGroup> group;
    float knownAmount = 0;
    float peekTimeLeft = 0;
};
