// The token shop's panel, its offer template and its data.
#include "content/liveops/reward_frame.h"
#include "content/monetization/store.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "monetization/store/tokens/iap_token_manager.h"
#include "monetization/store/tokens/iap_token_offer_frame.h"
#include "monetization/store/tokens/iap_token_shop_panel.h"

namespace {

constexpr Vec2 kOfferSize{900, 330};
constexpr int kSlots = 3;
constexpr Color kTokenColor = Palette::Violet;

// The data nests three deep: groups, offers, rewards. The price sits on the group, so all offers
// of one group cost the same number of tokens.
IAPTokenShopData ReadShop() {
    IAPTokenShopData data;
    for (const Json& entry : Assets::Data("token_shop").At("groups").Items()) {
        TokenShopOfferGroup group{.tokenPrice = entry.At("tokenPrice").Int()};
        for (const Json& offer : entry.At("offers").Items()) {
            TokenShopOffer drawn;
            // An offer is itself the array of its rewards, with no object around it.
            for (const Json& reward : offer.Items()) drawn.rewards.push_back(TokenShopReward::FromJson(reward));
            group.offers.push_back(std::move(drawn));
        }
        data.offerGroups.push_back(std::move(group));
    }
    return data;
}

// Serves as the builder of the offer prefab, so it lays out an empty frame: the price has no text
// and the tick is hidden. What changes from offer to offer is reached through the references
// stored in the frame.
void BuildOffer(SceneObject& object) {
    AsBox(object).Size(kOfferSize.x, kOfferSize.y);
    Card(object, "Plate", kTokenColor).Fill();
    auto& frame = object.Add<IAPTokenOfferFrame>();
    auto row = Row(object, "Rewards", 16).Size(600, 230).At(Anchor::Left, 320, 0);
    // The three slots are made whatever the offer holds. Three frames of 180 and two gaps of 16
    // take 572 of the row's 600.
    for (int index = 0; index < kSlots; ++index) {
        frame.rewardFrames.push_back(RewardFrame(row, fmt::format("Reward{}", index + 1),
                                                 {.size = {180, 210}, .accent = kTokenColor, .cardInfoButton = false}));
    }
    auto track = Picture(object, "Progress", "ui/pill", Palette::Space).Size(220, 30).At(Anchor::Right, -140, 80);
    auto fill = Picture(track, "Fill", "ui/pill", kTokenColor).Fill();
    // A horizontal fill lets the bar show progress by the share of the image drawn, while its
    // rectangle keeps the size of the track.
    fill->fill = Image::Fill::Horizontal;
    frame.progressImage = fill;
    // The token heads the bar, so that it stays when the label goes with the offer taken.
    Icon(track, "Token", "currency/token", 56).At(Anchor::Left, -8);
    frame.tokenPriceText = Label(object, "Price", "", 38).Size(240, 56).At(Anchor::Right, -150, 130);

    auto buy = SolidButton(object, "Buy", Tr("Generic.Buy"), kTokenColor).Size(250, 120).At(Anchor::Right, -150, -50);
    frame.purchaseButton = buy;
    // Sits over the place of the buy button, so the two are meant to be seen in turn, not
    // together.
    frame.claimedTransform =
        HexIcon(object, "Taken", "icons/check", 150, Palette::Green).At(Anchor::Right, -150, -10).Hidden();
}

}  // namespace

void BuildTokenShop(MainScene& scene) {
    scene.AddManager<IAPTokenManager>();
    auto& shop = scene.AddManager<IAPTokenShopPanel>();
    shop.shopData = ReadShop();
    // The prefab is a name and a build function, so nothing of an offer exists in the scene yet at
    // this point.
    shop.offerFramePrefab = {"TokenOffer", BuildOffer};

    auto button =
        FeatureButton(scene.leftFeatures, "TokenShopButton", Tr("Tokens.Button"), "icons/token", kTokenColor).Hidden();
    // The button starts hidden and belongs to the feature column, not to the panel. The panel's
    // manager holds it together with its badge, which serves as the notification dot.
    shop.openButton = button;
    shop.notificationDot = button.badge;

    // The panel scales in from 0.8: its veil reaches past the screen's edges.
    auto panel = Box(scene.popUps, "TokenShop").Fill().Hidden();
    // The negative inset adds 400 on each side. On a canvas 1080 wide the veil is 1880 wide, and
    // at a scale of 0.8 it still covers 1504.
    Dimmer(panel).Fill(-400);
    auto window = WindowFrame(panel, "Window", Tr("Tokens.Title"), {980, 1480}, kTokenColor);
    shop.panelObject = panel;
    shop.closeButton = window.close;
    SceneObject& body = *window.body;
    Label(body, "Hint", Tr("Tokens.Hint"), 34, Palette::Dim).Size(880, 90).At(Anchor::Top, 0, -60);
    auto count = Amount(body, "Tokens", "currency/token", 56).Size(400, 80).At(Anchor::Top, -200, -160);
    shop.tokenCountText = count.label;
    auto timer = Timer(body).Size(380, 64).At(Anchor::Top, 240, -160);
    shop.timerText = timer.label;
    // Room for three offers: 3 x 330 plus two gaps of 24 makes 1038.
    auto offers = Column(body, "Offers", 24).Size(kOfferSize.x, 3 * kOfferSize.y + 48).At(Anchor::Top, 0, -740);
    // With fewer than three offers, the rest stay at the top of the column.
    offers->alignment = Anchor::Top;
    shop.offersContainer = offers;
}
