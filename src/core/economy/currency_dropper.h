#pragma once

#include <vector>

#include "core/economy/grant.h"
#include "engine/scene/component.h"

class Body;
class SpriteRenderer;

// A pickup: it pops out, tumbles for a moment, flies to its counter, and is credited there.
class CurrencyDropper : public Component {
public:
    static constexpr const char* kPoolTag = "CurrencyDropper";
    static constexpr float kGravityScale = 0.075f;

    std::vector<Ref<SpriteRenderer>> currencyVisuals;  // by ItemType, each on a child of its own
    Ref<Body> rb;

    void Initialize(Grant newGrant, bool sortingOnCanvas);
    const Grant& Carried() const { return grant; }

private:
    void OnDisabled() override;

    void Throw();
    void TakeCurrency();
    void GainCurrency();

    Grant grant;
    bool isTaken = false;
};
