#pragma once

#include "engine/scene/component.h"

class Text;
class UiRect;

// One floating number. It shows for a moment, fades, and switches itself off.
class DamageText : public Component {
public:
    void Initiliaze(Vec2 position, float value, bool isCritic, bool instaKill);

    Vec2 Place() const;
    void SetPlace(Vec2 position);
    // Whether this number, shown at rest, would cover one of `halfSize` at `position`.
    bool Covers(Vec2 position, Vec2 halfSize) const;
    Vec2 HalfSize() const;

    // Told whenever this number is switched off.
    Action hidden;

private:
    void OnCreated() override;
    void OnDisabled() override;
    void Update() override;

    void ShowAge();

    Ref<Text> text;
    Ref<UiRect> rect;
    float age = 0;
    float restingScale = 1;
};
