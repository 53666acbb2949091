/*
 * Describes a card tile as a template that sizes the object, builds its widgets and hands them to
 * a CardInformationFrame, with name, amount and picture left blank.
 */
#include "content/progression/card_tile.h"

#include "content/widgets/kit.h"
#include "engine/scene/idle_motion.h"
#include "progression/cards/card_information_frame.h"

Template CardTile() {
    return {"CardTile", [](SceneObject& object) {
                auto& tile = AsBox(object).Size(kCardTileSize.x, kCardTileSize.y).Add<CardInformationFrame>();
                tile.kindColors = {Palette::Cyan, Palette::Green, Palette::Violet, Palette::Gold};
                tile.borderImage = Card(object, "Border", kWhite).Fill();
                auto socket = Icon(object, "Socket", "ui/hexagon_solid", 190, Palette::Space).At(0, 66);
                // The picture is a child of the socket, so moving the socket moves both.
                tile.iconImage = Icon(socket, "Icon", {}, 120);
                tile.cardNameText = Label(object, "Name", "", 30).Size(230, 74).At(0, -66);
                tile.cardAmountCont = Label(object, "Amount", "", 44, Palette::Gold).Size(200, 56).At(0, -134);

                auto arrow = HexIcon(object, "Upgrade", "icons/upgrade", 80, Palette::Green);
                // The motion sits on the arrow itself, so whatever shows `upgradeTransform` shows
                // it already set to bob.
                arrow.At(Anchor::TopRight, -28, -30).Hidden().Add<IdleMotion>().bob = {0, 5};
                tile.upgradeTransform = arrow;
            }};
}
