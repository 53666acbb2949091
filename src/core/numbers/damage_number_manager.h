#pragma once

#include <vector>

#include "core/singleton.h"

class DamageText;
class UiRect;

// Shows a floating number where a target was hit. It draws on the first canvas below its object.
class DamageNumberManager : public Singleton<DamageNumberManager> {
public:
    Template damageText;

    void SpawnText(Vec3 position, float value, bool critical, bool instaKill);

private:
    void OnCreated() override;

    Ref<DamageText> FreeText();
    Vec2 ClearPlace(const DamageText& text) const;
    Ref<DamageText> AddText();

    Ref<UiRect> canvas;
    std::vector<Ref<DamageText>> damageTextList;
    // A search found every number shown, and none has been switched off since.
    bool allShown = false;
};
