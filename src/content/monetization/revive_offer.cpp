/*
 * Builds the revive panel as a hidden root with two sibling groups: the offer to carry on and the
 * countdown. The offer holds an ad button, a gem button, a gem pack and a super revive, and both
 * purchases are made twice, with and without the forced-ads ribbon. These variants lie on top of
 * each other and start hidden, and RevivePanel receives a reference to each.
 */
#include "content/monetization/purchase_frame.h"
#include "content/monetization/run_endings.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/idle_motion.h"
#include "monetization/revive/revive_panel.h"
#include "monetization/store/iap_frame.h"

namespace {

constexpr float kHeartY = 640;
// Shared by the pay-with-gems button and both gem pack variants, which cover the same place, so
// just one of the three can be shown at a time.
constexpr float kGemsY = -190;
constexpr float kSuperReviveY = -450;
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

// The rows are spaced by their heights: the ad button spans 150 to -30, the gem row -85 to -295
// and the super revive -345 to -555. A taller row eats into gaps of about 50.
void AddFreeAndGemWays(SceneObject& offer, RevivePanel& panel) {
    panel.reviveButton =
        SolidAdButton(offer, "WatchAd", Tr("Revive_Watch"), Palette::Green).Size(kRowWidth, 180).At(0, 60);

    auto gems = CardButton(offer, "PayGems", Palette::Magenta).Size(kRowWidth, 210).At(0, kGemsY);
    Icon(*gems.face, "Icon", "currency/heart", 110).At(Anchor::Left, 96);
    LeftLabel(*gems.face, "Title", Tr("Revive_WithGems"), 44).Size(420, 60).At(Anchor::Left, 180);
    // No cost is written here; the label goes to the panel, which holds it as the cost text.
    panel.skipItGemCostText = Amount(*gems.face, "Price", "currency/gem", 56).At(Anchor::Right, -150).label;
    panel.skipItGemButon = gems;
}

// The star applies to the whole chain, so the frame is placed and hidden before the component is
// returned. The component lives on the scene object, not in the temporary widget.
IAPFrame& GemPackOffer(SceneObject& offer, ForcedAdsNote forcedAds) {
    const PurchaseLook look{"currency/gem_pile", Palette::Magenta, Tr("Revive_GemPack"), forcedAds};
    return *PurchaseFrame(offer, "GemPack", kGemPack, look).At(0, kGemsY).Hidden();
}

IAPFrame& SuperReviveOffer(SceneObject& offer, ForcedAdsNote forcedAds) {
    const PurchaseLook look{"currency/revive", Palette::Gold, Tr("Revive_SuperHint"), forcedAds};
    return *PurchaseFrame(offer, "SuperRevive", IAPProduct::SuperRevive, look).At(0, kSuperReviveY).Hidden();
}

}  // namespace

void BuildRevivePanel(MainScene& scene) {
    auto root = Box(scene.runPanels, "RevivePanel").Fill().Hidden();
    auto& panel = root.Add<RevivePanel>();
    scene.The<UIManager>().revivePanel = root;

    auto offer = Box(root, "Offer").Fill();
    // The transition sits on the offer and names it as its window, leaving the countdown beside it
    // out.
    offer.Add<Transition>().window = offer;
    panel.reviveParent = offer;
    AddHeader(offer);
    AddFreeAndGemWays(offer, panel);
    panel.iapFrameGem = GemPackOffer(offer, ForcedAdsNote::Without);
    panel.iapFrameGemWithFS = GemPackOffer(offer, ForcedAdsNote::With);
    panel.iapFrameWithSuperRevive = SuperReviveOffer(offer, ForcedAdsNote::Without);
    panel.iapFrameWithSuperReviveWithNoFs = SuperReviveOffer(offer, ForcedAdsNote::With);

    // Starts hidden, and the panel keeps the reference needed to bring it up.
    auto decline = TapArea(offer, "Decline").Size(kRowWidth, 150).At(0, -760).Hidden();
    Label(*decline.face, "Label", Tr("Revive_Decline"), 46, Palette::Dim).Fill().Add<IdleMotion>().pulse = 0.03f;
    panel.tapToContunieButton = decline;

    auto countdown = Box(root, "Countdown").Fill().Hidden();
    panel.returnParent = countdown;
    // The count sits in the player's cyan, inside the same turning brackets that framed the heart.
    Halo(countdown, 900, Palette::Cyan.WithAlpha(0.5f)).At(0, 160);
    Icon(countdown, "Brackets", "road/signal", 460, Palette::Cyan).At(0, 160).Add<IdleMotion>().spin = 18;
    // Empty until a number is written to it. It shares the height 160 with the halo and brackets,
    // which keeps it in their middle.
    panel.countDownText = Label(countdown, "Number", "", 260).Size(900, 360).At(0, 160);
    panel.countDownText->shadow = Palette::Space;
}
