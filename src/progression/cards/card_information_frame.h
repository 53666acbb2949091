/*
 * Declares a tile that is filled by one call and marked as upgradable by another, so that the mark
 * can come later than the rest.
 */
#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "progression/cards/feature.h"

class Image;
class Text;

// A tile that shows some cards of one feature.
class CardInformationFrame : public Component {
public:
    Ref<Image> borderImage;
    Ref<Image> iconImage;
    Ref<Text> cardAmountCont;
    Ref<Text> cardNameText;
    Ref<SceneObject> upgradeTransform;
    std::array<Color, 4> kindColors;  // by CardType

    void Initiliaze(Sprite icon, int cardAmount, const std::string& cardName, CardType cardType);
    // Nothing in this class takes the mark away again, so a tile is meant for one showing.
    void SetUpgrade() { SetShown(upgradeTransform, true); }
};
