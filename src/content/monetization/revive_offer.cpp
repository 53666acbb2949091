#include "content/monetization/run_endings.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/idle_motion.h"
#include "monetization/revive/revive_panel.h"

namespace {

constexpr float kHeartY = 640;
constexpr float kGemsY = -140;
constexpr float kRowWidth = 880;

void AddHeader(SceneObject& offer) {
    Halo(offer, 1100, Palette::Red).At(0, kHeartY);
    Icon(offer, "Brackets", "road/signal", 500, Palette::Red).At(0, kHeartY).Add<IdleMotion>().spin = -14;
    auto heart = Icon(offer, "Heart", "currency/heart", 270).At(0, kHeartY - 8);
    IdleMotion& beat = heart.Add<IdleMotion>();
    beat.pulse = 0.06f;
    beat.period = 0.9f;
    Title(offer, Tr("Revive_Title")).Size(940, 150).At(0, 330)->fontSize = 110;
    Label(offer, "Hint", Tr("Revive_Hint"), 38, Palette::Dim).Size(960, 56).At(0, 226);
}

// An icon and a heading on the left; the price goes on the right.
Widget<Image> OfferRow(SceneObject& offer, std::string name, Sprite icon, const char* titleKey, Color accent) {
    auto row = Card(offer, std::move(name), accent).Size(kRowWidth, 180);
    Icon(row, "Icon", icon, 120).At(Anchor::Left, 96);
    LeftLabel(row, "Title", Tr(titleKey), 42).Size(400, 60).At(Anchor::Left, 180);
    return row;
}

void AddFreeAndGemWays(SceneObject& offer, RevivePanel& panel) {
    auto watch = SolidButton(offer, "WatchAd", Tr("Revive_Watch")).Size(kRowWidth, 180).At(0, 70);
    Icon(watch.background->Object(), "Video", "icons/video", 96, Palette::Space).At(Anchor::Left, 96);
    panel.reviveButton = watch;

    auto gems = TapArea(offer, "PayGems").Size(kRowWidth, 180).At(0, kGemsY);
    auto row = OfferRow(*gems.face, "Row", "currency/revive", "Revive_WithGems", Palette::Magenta);
    panel.skipItGemCostText = Amount(row, "Price", "currency/gem", 56).At(Anchor::Right, -150).label;
    panel.skipItGemButon = gems;
}

}  // namespace

void BuildRevivePanel(MainScene& scene) {
    auto root = Box(scene.runPanels, "RevivePanel").Fill().Hidden();
    auto& panel = root.Add<RevivePanel>();
    scene.The<UIManager>().revivePanel = root;

    auto offer = Box(root, "Offer").Fill();
    offer.Add<Transition>().window = offer;
    panel.reviveParent = offer;
    AddHeader(offer);
    AddFreeAndGemWays(offer, panel);

    auto decline = TapArea(offer, "Decline").Size(kRowWidth, 150).At(0, -760).Hidden();
    Label(*decline.face, "Label", Tr("Revive_Decline"), 46, Palette::Dim).Fill().Add<IdleMotion>().pulse = 0.03f;
    panel.tapToContunieButton = decline;

    auto countdown = Box(root, "Countdown").Fill().Hidden();
    panel.returnParent = countdown;
    panel.countDownText = Label(countdown, "Number", "", 260).Size(900, 360).At(0, 160);
    panel.countDownText->shadow = Palette::Space;
}
