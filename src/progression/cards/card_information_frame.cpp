/*
 * Fills a tile from the values it is given; the card type is the index of the border colour.
 */
#include "progression/cards/card_information_frame.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

void CardInformationFrame::Initiliaze(Sprite icon, int cardAmount, const std::string& cardName, CardType cardType) {
    borderImage->color = kindColors.at(static_cast<int>(cardType));
    iconImage->sprite = icon;
    cardAmountCont->text = fmt::format("+{}", cardAmount);
    cardNameText->text = cardName;
}
