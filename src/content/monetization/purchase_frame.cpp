#include "content/monetization/purchase_frame.h"

#include "content/widgets/kit.h"
#include "monetization/store/iap_manager.h"
#include "monetization/store/offer_visibility.h"

using namespace IAPProductExtensions;

namespace {

constexpr float kFrameHeight = 210;
constexpr float kTextLeft = 205;
constexpr float kTextRight = 290;  // clear of the price button, however wide the frame is made

// A line of text between the picture and the price button, centred `y` above the frame's middle.
Widget<Text> TextLine(SceneObject& parent, std::string name, Caption caption, float fontSize, Color color, float y,
                      float height = 0) {
    if (height <= 0) height = fontSize * 1.4f;
    const float top = kFrameHeight / 2 - y - height / 2;
    return LeftLabel(parent, std::move(name), std::move(caption), fontSize, color)
        .Fill({.left = kTextLeft, .top = top, .right = kTextRight, .bottom = kFrameHeight - top - height});
}

// A name that shrinks to stay on one line, so that the note under it keeps its room.
Widget<Text> TitleLine(SceneObject& parent, std::string name, Caption caption, float fontSize, float y) {
    auto title = TextLine(parent, std::move(name), std::move(caption), fontSize, Palette::Text, y);
    title->wrap = false;
    return title;
}

void AddGemAmounts(IAPFrame& frame, float y) {
    const int gems = ContentsOf(frame.productId).gems;
    frame.defaultPurchaseAmount = TitleLine(frame.Object(), "Amount", Tr(TitleKey(frame.productId)), 52, y);

    auto bonus = Box(frame.Object(), "FirstAmount").Fill().Hidden();
    TextLine(bonus, "Amount", std::to_string(gems * IAPManager::kFirstGemPackFactor), 60, Palette::Text, y + 26);
    TextLine(bonus, "Bonus", Tr("Store.FirstPurchaseBonus"), 32, Palette::Gold, y - 32);
    frame.firstPurchaseAmount = bonus;
}

}  // namespace

void SellProduct(IAPFrame& frame, IAPProduct product, const ButtonWidget& buy) {
    frame.productId = product;
    frame.productType = TypeOf(product);
    frame.purchaseButton = buy;
    frame.priceText = buy.label;
    frame.priceHolder = buy.face;
    if (frame.productType == ProductType::NonConsumable)
        frame.isOwnedTransform = Label(buy, "Owned", Tr("Store.Owned"), 40, Palette::Green).Fill().Hidden();
}

Widget<UiRect> NoForcedAdsRibbon(SceneObject& parent) {
    // A perk that comes with the purchase, so neither the red of danger nor loud enough to drown the offer.
    auto ribbon = Box(parent, "NoForcedAds").Size(330, 54);
    Inset(ribbon, "Plate").Fill();
    Card(ribbon, "Edge", Palette::Cyan.WithAlpha(0.6f)).Fill();
    Icon(ribbon, "Icon", "icons/no_ads", 34, Palette::Cyan).At(Anchor::Left, 30);
    Label(ribbon, "Label", Tr("Store.NoForcedAds"), 30, Palette::Cyan).Fill({50, 0, 8, 0});
    ribbon.Add<NOFsIcon>();
    return ribbon;
}

Widget<IAPFrame> PurchaseFrame(SceneObject& parent, std::string name, IAPProduct product, const PurchaseLook& look) {
    auto card = Card(parent, std::move(name), look.accent).Size(880, kFrameHeight);
    Halo(card, 230, look.accent).At(Anchor::Left, 110);
    Icon(card, "Icon", look.icon, 140).At(Anchor::Left, 110);

    auto& frame = card.Add<IAPFrame>();
    SellProduct(frame, product, PriceButton(card, "Buy", {}).Size(240, 120).At(Anchor::Right, -150));

    const bool hasNote = !look.note.text.empty();
    const float titleY = hasNote ? 42 : 0;
    if (IsGemPack(product)) {
        AddGemAmounts(frame, titleY);
    } else {
        TitleLine(card, "Title", Tr(TitleKey(product)), 52, titleY);
    }
    if (hasNote) TextLine(card, "Note", look.note, 32, Palette::Text.WithAlpha(0.75f), -36, 80);
    if (look.forcedAds == ForcedAdsNote::With) NoForcedAdsRibbon(card).At(Anchor::TopRight, -195, 0);
    return Widget<IAPFrame>(frame);
}
