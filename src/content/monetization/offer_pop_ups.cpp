// The offers that the menu pushes at the player now and then, the no-ads button's two offers, and the offer to be
// rid of forced ads that comes before an interstitial.
#include "content/monetization/store.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "engine/scene/idle_motion.h"
#include "loadout/drones/drone_manager.h"
#include "monetization/store/offer_visibility.h"
#include "monetization/store/offers/pop_up_manager.h"

using enum IAPProduct;

namespace {

constexpr float kWidth = 960;
// An offer is 210 tall and the column puts 16 between two of them, so three rows need 3 * 210 + 2
// * 16 = 662 of the 3 * 236 = 708 they are given. A taller offer or wider spacing has to fit this
// figure.
constexpr float kRowGap = 236;

// A pop-up whose offer closes it once bought.
FrameWidget OfferPopUp(SceneObject& layer, std::string name, Caption title, float height, Color accent) {
    return PopUp(layer, std::move(name), std::move(title), {kWidth, height}, accent);
}

// Hides the kit's function of the same name inside this namespace, which is why the call below
// needs the leading `::`. It returns the rectangle, not the layout, so that callers can both place
// the column and use it as a parent. The position set here puts the top edge 20 below the body's
// top, but it is only a default: both callers replace it.
Widget<UiRect> Column(SceneObject& body, float height) {
    auto column = ::Column(body, "Offers", 16).Size(kWidth - 60, height).At(Anchor::Top, 0, -height / 2 - 20);
    // Spare height gathers below the last offer instead of spreading around the rows.
    column->alignment = Anchor::Top;
    return Widget<UiRect>(*column.Object().Get<UiRect>());
}

// Closes `popUp` once its product is bought.
void ClosesOnPurchase(IAPManager& store, const FrameWidget& popUp, IAPProduct product) {
    // Copied into the handler because `popUp` refers to a local of the calling builder, which is
    // long gone when a purchase completes.
    Ref<SceneObject> window = popUp;
    store.OnPurchaseCompleted.Add(&*popUp, [window, product](const std::string& id) {
        // The event reports every completed purchase by its store id, so each handler must pick
        // out its own product. A pop-up that should close for two products needs two calls, as in
        // BuyPanel.
        if (id == IAPProductExtensions::GetId(product)) Transition::Hide(*window);
    });
}

// Builds one of four pop-ups, from two packs with or without the forced-ads note. The name follows
// from both arguments: PremiumPack with the note gives "PremiumOfferWithNoForcedAds". Any pack
// other than StarterPack gets the premium title and colour. It calls PopUp directly because it is
// 1040 wide, not kWidth.
Ref<SceneObject> PackPopUp(SceneObject& layer, IAPManager& store, IAPProduct pack, ForcedAdsNote note) {
    const bool starter = pack == StarterPack;
    const std::string name =
        std::string(starter ? "StarterOffer" : "PremiumOffer") + (note == ForcedAdsNote::With ? "WithNoForcedAds" : "");
    auto popUp = PopUp(layer, name, Tr(starter ? "Offer.StarterTitle" : "Offer.PremiumTitle"), {1040, 880},
                       starter ? Palette::Green : Palette::Violet);
    Label(*popUp.body, "Hint", Tr("Offer.PackHint"), 34, Palette::Dim).Size(880, 90).At(Anchor::Top, 0, -60);
    auto card = PackCard(*popUp.body, store, pack, note).At(Anchor::Top, 0, -400);
    card->Object().Get<IAPFrame>()->canCloseAfterPurchase = false;  // the whole pop-up goes instead
    ClosesOnPurchase(store, popUp, pack);
    return popUp;
}

// The version with the note has a third offer, and its window is 240 taller to hold it, one
// kRowGap and 4 to spare. Row count, column height and position all hang on the same flag and have
// to change together.
Ref<SceneObject> NoAdsPopUp(SceneObject& layer, IAPManager& store, std::string name, ForcedAdsNote note) {
    const bool withNoFs = note == ForcedAdsNote::With;
    auto popUp = OfferPopUp(layer, std::move(name), Tr("Offer.NoAdsTitle"), withNoFs ? 1260 : 1020, Palette::Green);
    Halo(*popUp.body, 500, Palette::Green.WithAlpha(0.3f)).At(Anchor::Top, 0, -130);
    Icon(*popUp.body, "Icon", "icons/video", 170, Palette::Green).At(Anchor::Top, 0, -130).Add<IdleMotion>().pulse =
        0.05f;
    Label(*popUp.body, "Hint", Tr("Offer.NoAdsHint"), 34, Palette::Dim).Size(860, 90).At(Anchor::Top, 0, -270);
    auto offers = Column(*popUp.body, withNoFs ? 3 * kRowGap : 2 * kRowGap);
    // Keeps the column's top edge 340 below the body's top for either row count, under the icon
    // and hint. Two rows are 472 high and centred at -340 - 236 = -576; three are 708 high and
    // centred at -694.
    offers.At(Anchor::Top, 0, -340 - (withNoFs ? 3 : 2) * kRowGap / 2);
    NoAdsOffer(offers, NoRewardedVideo, Tr(withNoFs ? "Store.BundleNote" : "Store.NoRewardedNote"), note)
        .Size(900, 210);
    NoAdsOffer(offers, NORV72H, Tr("Store.PassNote"), note).Size(900, 210);
    if (withNoFs) NoAdsOffer(offers, NoForcedAds, Tr("Store.NoForcedNote"), ForcedAdsNote::Without).Size(900, 210);
    ClosesOnPurchase(store, popUp, NoRewardedVideo);
    return popUp;
}

// Offers the removal of forced ads alone, with a second button leading to the fuller choice in the
// buy panel.
Ref<SceneObject> ForcedAdsOffer(SceneObject& layer, IAPManager& store, PopUpManager& popUps) {
    auto popUp = OfferPopUp(layer, "NoForcedAdsOffer", Tr("Offer.NoForcedTitle"), 1000, Palette::Red);
    Halo(*popUp.body, 520, Palette::Red.WithAlpha(0.3f)).At(Anchor::Top, 0, -150);
    Icon(*popUp.body, "Icon", "icons/no_ads", 190, Palette::Red).At(Anchor::Top, 0, -150).Add<IdleMotion>().pulse =
        0.05f;
    Label(*popUp.body, "Hint", Tr("Offer.NoForcedHint"), 34, Palette::Dim).Size(860, 90).At(Anchor::Top, 0, -310);
    NoAdsOffer(*popUp.body, NoForcedAds, Tr("Store.NoForcedNote"), ForcedAdsNote::Without)
        .Size(900, 210)
        .At(Anchor::Top, 0, -490);
    ClosesOnPurchase(store, popUp, NoForcedAds);

    Ref<SceneObject> window = popUp;
    OutlineButton(*popUp.body, "Options", Tr("Offer.MoreOptions"), Palette::Green)
        .Size(520, 120)
        .At(Anchor::Bottom, 0, 110)
        .OnClick(popUps, [window] {
            // The buy panel is built after this pop-up, so no reference to it could be captured
            // here. Asking the manager at the moment of the tap makes the order of building
            // irrelevant.
            PopUpManager::Instance()->OpenBuyPanel();
            Transition::Hide(*window);
        });
    return popUp;
}

// The widest choice, with four offers in one column. The column is 4 * 236 = 944 high and centred
// at -150 - 472 = -622, which puts its top edge 150 below the body's top, just under the hint.
Ref<SceneObject> BuyPanel(SceneObject& layer, IAPManager& store) {
    auto popUp = OfferPopUp(layer, "NoAdsPurchase", Tr("Offer.NoAdsTitle"), 1320, Palette::Green);
    Label(*popUp.body, "Hint", Tr("Offer.BuyPanelHint"), 34, Palette::Dim).Size(860, 90).At(Anchor::Top, 0, -70);
    auto offers = Column(*popUp.body, 4 * kRowGap);
    offers.At(Anchor::Top, 0, -150 - 2 * kRowGap);
    NoAdsOffer(offers, NoForcedAds, Tr("Store.NoForcedNote"), ForcedAdsNote::Without).Size(900, 210);
    NoAdsOffer(offers, NoRewardedVideo, Tr("Store.BundleNote"), ForcedAdsNote::With).Size(900, 210);
    NoAdsOffer(offers, NORV24H, Tr("Store.PassNote"), ForcedAdsNote::Without).Size(900, 210);
    NoAdsOffer(offers, NORV72H, Tr("Store.PassNote"), ForcedAdsNote::Without).Size(900, 210);
    // One handler for each of the two products that close this panel; the two timed passes have
    // none.
    ClosesOnPurchase(store, popUp, NoForcedAds);
    ClosesOnPurchase(store, popUp, NoRewardedVideo);
    return popUp;
}

Ref<SceneObject> DroneReminder(SceneObject& layer, MainScene& scene) {
    auto popUp = OfferPopUp(layer, "DroneReminder", Tr("Offer.DroneTitle"), 860, Palette::Cyan);
    Halo(*popUp.body, 520, Palette::Cyan.WithAlpha(0.3f)).At(Anchor::Top, 0, -180);
    HexIcon(*popUp.body, "Icon", "icons/drone", 260, Palette::Cyan).At(Anchor::Top, 0, -180).Add<IdleMotion>().bob = {
        0, 10};
    Label(*popUp.body, "Hint", Tr("Offer.DroneHint"), 38).Size(860, 110).At(Anchor::Top, 0, -390);
    Ref<SceneObject> window = popUp;
    // Read while building, not when tapped, so the drone panel must exist and be set on its
    // manager before BuildOfferPopUps runs.
    Ref<SceneObject> drones = scene.The<DroneManager>().dronePanel;
    SolidButton(*popUp.body, "Upgrade", Tr("Generic.Upgrade"), Palette::Cyan)
        .At(Anchor::Bottom, 0, 110)
        .OnClick(*popUp, [window, drones] {
            Transition::Hide(*window);
            // The frames are brought up to date before the panel is shown, so the player does not
            // see old values in them.
            DroneManager::Instance()->UpdateAllDroneFramesVisual();
            Transition::Show(*drones);
        });
    return popUp;
}

// Only announces the race: its button closes the pop-up and does not open the race board.
// BuildRace finds this object and its "Continue" button by name to delay closing, so both names
// are shared with that code.
Ref<SceneObject> ChampionsRushPromotion(SceneObject& layer) {
    auto popUp = OfferPopUp(layer, "ChampionsRushOffer", Tr("Offer.RaceTitle"), 900, Palette::Orange);
    Halo(*popUp.body, 560, Palette::Orange.WithAlpha(0.3f)).At(Anchor::Top, 0, -190);
    Icon(*popUp.body, "Icon", "icons/race", 250, Palette::Orange).At(Anchor::Top, 0, -190).Add<IdleMotion>().bob = {0,
                                                                                                                    10};
    Label(*popUp.body, "Hint", Tr("Offer.RaceHint"), 38).Size(860, 160).At(Anchor::Top, 0, -420);
    Ref<SceneObject> window = popUp;
    SolidButton(*popUp.body, "Continue", Tr("Generic.Continue"), Palette::Orange)
        .At(Anchor::Bottom, 0, 110)
        .OnClick(*popUp, [window] { Transition::Hide(*window); });
    return popUp;
}

// The button's component holds both versions of the pop-up, and its OpenPanel is what the tap
// calls, so the choice between them is made there at that time and not here.
void BuildNoAdsButton(MainScene& scene, Ref<SceneObject> plain, Ref<SceneObject> withNoFs) {
    auto button =
        FeatureButton(scene.leftFeatures, "NoAdsButton", Tr("Offer.NoAdsButton"), "icons/no_ads", Palette::Green);
    auto& noAds = button.Add<NoAdsMainMenuButton>();
    noAds.rvPopUp = plain;
    noAds.rvPopUpWithFS = withNoFs;
    button.OnClick(noAds, &NoAdsMainMenuButton::OpenPanel);
}

}  // namespace

void BuildOfferPopUps(MainScene& scene, IAPManager& store) {
    // The manager comes first because the pop-ups are stored in its fields and ForcedAdsOffer
    // takes it as an argument.
    auto& popUps = scene.AddManager<PopUpManager>();
    SceneObject& layer = scene.popUps;
    popUps.premiumOfferPopup = PackPopUp(layer, store, PremiumPack, ForcedAdsNote::Without);
    popUps.premiumOfferPopUpWithFS = PackPopUp(layer, store, PremiumPack, ForcedAdsNote::With);
    popUps.starterOfferPopup = PackPopUp(layer, store, StarterPack, ForcedAdsNote::Without);
    popUps.starterOfferWithFS = PackPopUp(layer, store, StarterPack, ForcedAdsNote::With);
    popUps.noRvPopup = NoAdsPopUp(layer, store, "NoRvOffer", ForcedAdsNote::Without);
    popUps.droneRememberPopUp = DroneReminder(layer, scene);
    popUps.championsRushOffer = ChampionsRushPromotion(layer);

    // These come between a run's panels and an interstitial, so they lie over the skill panel, and run in real time.
    popUps.fsOfferPopup = ForcedAdsOffer(scene.rewardPopUps, store, popUps);
    popUps.rvPopUpsBuyPanel = BuyPanel(scene.rewardPopUps, store);

    // The button gets pop-ups of its own. The plain one has the same content as "NoRvOffer" above
    // but is a separate object, so showing or hiding one leaves the other alone.
    BuildNoAdsButton(scene, NoAdsPopUp(layer, store, "NoAdsOffer", ForcedAdsNote::Without),
                     NoAdsPopUp(layer, store, "NoAdsOfferWithNoForcedAds", ForcedAdsNote::With));
}
