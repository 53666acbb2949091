#include "content/monetization/run_endings.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "core/localization/translator.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/idle_motion.h"
#include "monetization/revive/revive_panel.h"
#include "monetization/store/iap_frame.h"
#include "monetization/store/iap_manager.h"

namespace {

constexpr float kHeartY = 640;
constexpr float kGemsY = -140;
constexpr float kSuperReviveY = -440;
constexpr float kRowWidth = 880;
constexpr IAPProduct kGemPack = IAPProduct::Gems600;  // enough for the dearest revive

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

void AddFreeAndGemWays(SceneObject& offer, RevivePanel& panel) {
    auto watch = SolidButton(offer, "WatchAd", Tr("Revive_Watch")).Size(kRowWidth, 180).At(0, 70);
    Icon(watch.background->Object(), "Video", "icons/video", 96, Palette::Space).At(Anchor::Left, 96);
    panel.reviveButton = watch;

    auto gems = CardButton(offer, "PayGems", Palette::Magenta).Size(kRowWidth, 180).At(0, kGemsY);
    Icon(*gems.face, "Icon", "currency/revive", 110).At(Anchor::Left, 96);
    LeftLabel(*gems.face, "Title", Tr("Revive_WithGems"), 44).Size(420, 60).At(Anchor::Left, 180);
    panel.skipItGemCostText = Amount(*gems.face, "Price", "currency/gem", 56).At(Anchor::Right, -150).label;
    panel.skipItGemButon = gems;
}

IAPFrame& AddBuyButton(SceneObject& card, IAPProduct product, bool withForcedAds) {
    auto& frame = card.Add<IAPFrame>();
    auto buy = PriceButton(card, "Buy", {}).Size(230, 116).At(Anchor::Right, -145);
    frame.productId = product;
    frame.purchaseButton = buy;
    frame.priceText = buy.label;
    if (withForcedAds) {
        auto note = Amount(card, "NoForcedAds", "icons/no_ads", 30).Size(kRowWidth, 44).At(Anchor::Bottom, 0, -28);
        note.icon->color = note.label->color = Palette::Dim;
        note.label->Object().Add<Translator>().key = "Revive_NoForcedAds";
    }
    return frame;
}

IAPFrame& GemPackOffer(SceneObject& offer, bool withForcedAds) {
    auto card = Card(offer, "GemPack", Palette::Magenta).Size(kRowWidth, 180).At(0, kGemsY).Hidden();
    Icon(card, "Icon", "currency/gem_pile", 130).At(Anchor::Left, 96);
    LeftLabel(card, "Title", Tr("Revive_GemPack"), 34, Palette::Dim).Size(420, 48).At(Anchor::Left, 180, 40);
    auto amountLabel = [&](const char* name, int gems, Color color) {
        return LeftLabel(card, name, fmt::format("+{}", gems), 60, color).Size(420, 80).At(Anchor::Left, 180, -24);
    };

    IAPFrame& frame = AddBuyButton(card, kGemPack, withForcedAds);
    const int gems = IAPProductExtensions::ContentsOf(kGemPack).gems;
    frame.defaultPurchaseAmount = amountLabel("Amount", gems, Palette::Text);
    frame.firstPurchaseAmount = amountLabel("FirstAmount", gems * IAPManager::kFirstGemPackFactor, Palette::Gold);
    return frame;
}

IAPFrame& SuperReviveOffer(SceneObject& offer, bool withForcedAds) {
    auto card = Card(offer, "SuperRevive", Palette::Gold).Size(kRowWidth, 260).At(0, kSuperReviveY).Hidden();
    for (Vec2 at : {Vec2(62, -28), Vec2(130, -28), Vec2(96, 30)})
        Icon(card, "Heart", "currency/heart", 80).At(Anchor::Left, at.x, at.y);
    LeftLabel(card, "Title", Tr("Revive_Super"), 50, Palette::Gold).Size(420, 70).At(Anchor::Left, 190, 56);
    LeftLabel(card, "Hint", Tr("Revive_SuperHint"), 32).Size(410, 110).At(Anchor::Left, 190, -36);
    return AddBuyButton(card, IAPProduct::SuperRevive, withForcedAds);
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
    panel.iapFrameGem = GemPackOffer(offer, false);
    panel.iapFrameGemWithFS = GemPackOffer(offer, true);
    panel.iapFrameWithSuperRevive = SuperReviveOffer(offer, false);
    panel.iapFrameWithSuperReviveWithNoFs = SuperReviveOffer(offer, true);

    auto decline = TapArea(offer, "Decline").Size(kRowWidth, 150).At(0, -760).Hidden();
    Label(*decline.face, "Label", Tr("Revive_Decline"), 46, Palette::Dim).Fill().Add<IdleMotion>().pulse = 0.03f;
    panel.tapToContunieButton = decline;

    auto countdown = Box(root, "Countdown").Fill().Hidden();
    panel.returnParent = countdown;
    panel.countDownText = Label(countdown, "Number", "", 260).Size(900, 360).At(0, 160);
    panel.countDownText->shadow = Palette::Space;
}
