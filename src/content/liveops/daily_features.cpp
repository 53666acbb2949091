/*
 * Builds the daily free rewards, the chest and the card offers as sections of the shop's list, and
 * the login calendar and the space vault as pop-ups. Each builder creates its system or component
 * first, then lays out widgets and stores references to them in its fields; the systems do the
 * rest at run time. Many widgets start hidden or with empty text because their state is not known
 * yet. The sections are found again by name when the menu's Daily button scrolls the shop down to
 * them.
 */
#include "content/liveops/daily_features.h"

#include "content/liveops/reward_frame.h"
#include "content/monetization/purchase_frame.h"
#include "content/progression/card_tile.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "core/menu/menu_button_controller.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "engine/tween/tweens.h"
#include "liveops/daily/daily_chest.h"
#include "liveops/daily/daily_free_reward_system.h"
#include "liveops/daily/daily_offer_panel.h"
#include "liveops/daily/daily_reward_system.h"
#include "liveops/space_vault/space_vault_system.h"
#include "monetization/ads/ad_icon.h"
#include "progression/cards/card_information_frame.h"

namespace {

constexpr float kWidth = 980;
constexpr Color kDailyColor = Palette::Cyan;

// The shop page's list, whoever made it first; the daily features lead it.
SceneObject& ShopList(MainScene& scene) {
    // The search includes inactive objects, since the shop page need not be open while the scene
    // is built. Without that, a second list could be made beside an existing one. The padding
    // below is set only on a list created here; one made by another builder keeps its own.
    if (const auto list = scene.shopPage.GetInChildren<ScrollView>(Include::Inactive))
        return list->Object().GetInChildren<LinearLayout>(Include::Inactive)->Object();
    auto list = ScrollList(scene.shopPage, "Offers", 40);
    list.content->Get<LinearLayout>()->padding = {.top = 30, .bottom = 60};
    return *list.content;
}

Widget<LinearLayout> Section(SceneObject& list, std::string name, Caption caption, Color accent) {
    auto section = Column(list, std::move(name), 24).Size(kWidth, 0);
    // The section is created with height 0 and takes its height from what is put into it, so
    // builders can add cards of different heights without adding them up.
    section->fitHeight = true;
    auto heading = Box(section, "Heading").Size(kWidth, 90);
    Picture(heading, "Rule", "ui/rule", accent.WithAlpha(0.6f)).Size(kWidth, 6).At(Anchor::Bottom, 0, 8);
    LeftLabel(heading, "Title", std::move(caption), 44, accent).Size(kWidth - 40, 60).At(Anchor::Left, 20, 6);
    return section;
}

// Runs the card recipe at once on a new child instead of storing it as a template, then wraps the
// frame that the recipe put there, so that callers can position it like any other widget.
Widget<CardInformationFrame> PreviewTile(SceneObject& parent) {
    SceneObject& tile = parent.AddChild("CardTile");
    CardTile().build(tile);
    return Widget(*tile.Get<CardInformationFrame>());
}

// --- Free rewards

void BuildFreeRewards(MainScene& scene, SceneObject& list) {
    auto& system = scene.AddManager<DailyFreeRewardSystem>();
    auto section = Section(list, "DailyFreeRewards", Tr("Daily.FreeRewards"), kDailyColor);
    system.dailyFreeRewardPanelTransform = section;
    auto body = Inset(section, "Row").Size(kWidth, 560);
    auto slots = Row(body, "Slots", 40).Size(kWidth, 240).At(Anchor::Top, 0, -150);
    for (int index = 0; index < 4; ++index) {
        // The first three frames carry the step of 240 to the right that leads to the next one;
        // the fourth has no successor and gets zero.
        RewardFrameStyle style{.accent = kDailyColor, .toNextSlot = index < 3 ? Vec2{240, 0} : Vec2{}};
        system.dailyFreeRewardFrames.push_back(RewardFrame(slots, fmt::format("Reward{}", index + 1), style));
    }
    auto claim =
        SolidButton(body, "ClaimFree", Tr("Generic.Claim"), kDailyColor).Size(520, 140).At(Anchor::Bottom, 0, 110);
    auto video = Icon(*claim.face, "AdIcon", "icons/video_outline", 64, Palette::Space).At(Anchor::Left, 70);
    video.Add<AdIcon>();
    system.claimAdIcon = video;
    system.claimButton = claim.OnClick(system, &DailyFreeRewardSystem::GetRewardButtonPressed);
    system.adsNotAvaibleTransform =
        Label(body, "NoAds", Tr("Daily.NoAds"), 32, Palette::Dim).Size(800, 44).At(Anchor::Bottom, 0, 215).Hidden();
    // The countdown lies at the same spot as the claim button, 110 above the bottom, so it starts
    // hidden and the two should not be shown together.
    system.remaningTimeText =
        Label(body, "RefreshesIn", "", 40, Palette::Dim).Size(800, 60).At(Anchor::Bottom, 0, 110).Hidden();
    // The badge sits on the menu's own shop button, so the MenuButtonController and its shop entry
    // have to exist before this runs.
    const Ref<Button> shop = scene.The<MenuButtonController>().Entry(PanelType::SHOP).button;
    system.shopExc = Badge(*shop->face).Hidden();
}

// --- The chest

void BuildChest(SceneObject& list) {
    // The chest is its whole section, heading and all, so that it goes away with it before its level.
    auto section = Section(list, "DailyChest", Tr("Daily.Chest"), Palette::Gold);
    auto& chest = section.Add<DailyChest>();
    auto card = Card(section, "Offer", Palette::Gold).Size(kWidth, 640);
    const Json& data = Assets::Data("daily").At("chest");
    // The numbers come first because the tile loop further down asks EntriesFor how many tiles
    // cardCount needs. Read later, the row would be built for the wrong count.
    chest.gemCost = data.At("gemCost").Int();
    chest.cardCount = data.At("cardCount").Int();
    chest.chestUnlockLevel = data.At("unlockLevel").Int();
    for (const auto& feature : AllFeatures()) chest.features.push_back(feature);

    HexIcon(card, "Picture", "icons/chest", 180, Palette::Gold).At(Anchor::TopLeft, 130, -130);
    auto tiles = Row(card, "Cards", 20).Size(900, 350).At(Anchor::Bottom, 0, 215);
    chest.cardInformationFramesParent = tiles.Add<CanvasGroup>();
    for (int index = 0; index < DailyChest::EntriesFor(chest.cardCount); ++index)
        chest.cardInformationFrames.push_back(PreviewTile(tiles));

    auto buy =
        PriceButton(card, "Buy", "currency/gem", Palette::Magenta).Size(320, 120).At(Anchor::TopRight, -200, -120);
    chest.buyButton = buy;
    chest.buyButtonBorder = buy.background;
    chest.buyButtonText = buy.label;
    // The purchased note and the timer stand one above the other beside the picture, at -95 and
    // -160, so both can be visible at once. They start hidden.
    chest.purchasedTransform = Label(card, "Purchased", Tr("Daily.Purchased"), 44, Palette::Green)
                                   .Size(400, 60)
                                   .At(Anchor::TopLeft, 460, -95)
                                   .Hidden();
    chest.timerText = Label(card, "Timer", "", 36, Palette::Dim).Size(400, 50).At(Anchor::TopLeft, 460, -160).Hidden();
}

// --- Card offers

constexpr float kOfferWidth = 300;
constexpr float kOfferGap = 24;

// A quiet well under each card: the card's own frame carries the colour, so the offers do not stack frame on frame.
DailyOffer& OfferSlot(SceneObject& parent, std::string name) {
    auto card = Inset(parent, std::move(name)).Size(kOfferWidth, 520);
    auto& offer = card.Add<DailyOffer>();
    offer.border = card;
    auto tile = PreviewTile(card);
    tile.At(Anchor::Top, 0, -195);
    offer.cardInformationFrame = tile;
    auto buy = PriceButton(card, "Buy", "currency/gem", Palette::Magenta).Size(260, 110).At(Anchor::Bottom, 0, 70);
    offer.buyButton = buy.OnClick(offer, &DailyOffer::BuyOffer);
    offer.costText = buy.label;
    offer.priceHolder = buy.face;
    // The note hangs from the button and not from its face. The face is the priceHolder, so the
    // price can be hidden while this stays visible in its place.
    offer.boughtHolder = Label(buy, "Bought", Tr("Daily.Bought"), 36, Palette::Green).Fill().Hidden();
    return offer;
}

// Builds the four groups from one table, so that a group differs only in its data: its name,
// caption, colour, number of slots, and the two panel fields it fills.
void BuildCardOffers(SceneObject& list) {
    auto section = Section(list, "DailyOffers", Tr("Daily.CardOffers"), Palette::Violet);
    auto& panel = section.Add<DailyOfferPanel>();
    panel.rootPanel = section;
    auto header = Box(section, "Header").Size(kWidth, 120);
    panel.remainingTimeText = LeftLabel(header, "NewOffersIn", "", 36, Palette::Dim).Size(540, 60).At(Anchor::Left, 20);
    panel.refreshButton =
        AdButton(header, "Refresh", Tr("Daily.Refresh"), Palette::Gold).Size(380, 110).At(Anchor::Right, -190);

    struct Group {
        const char* name;
        Caption caption;
        Color accent;
        int slots;
        // Pointers to members of the panel: they say which field receives the group's tab and
        // which list receives its offers, so one loop can serve all the groups.
        Ref<SceneObject> DailyOfferPanel::*tab;
        std::vector<Ref<DailyOffer>> DailyOfferPanel::*list;
    };
    const Group kGroups[] = {
        {"Modules", Tr("Inventory.Modules"), Palette::Cyan, 3, &DailyOfferPanel::moduleTab,
         &DailyOfferPanel::moduleSlots},
        {"Abilities", Tr("Inventory.Abilities"), Palette::Green, 2, &DailyOfferPanel::abilityTab,
         &DailyOfferPanel::abilitySlots},
        {"Drones", Tr("Drones.Button"), Palette::Blue, 1, &DailyOfferPanel::droneTab, &DailyOfferPanel::droneSlots},
        {"Ultimates", Tr("Inventory.Ultimates"), Palette::Gold, 1, &DailyOfferPanel::ultimateTab,
         &DailyOfferPanel::ultimateSlots},
    };
    // Modules on a row of their own; abilities beside the drone; the ultimate last.
    const int kRowOf[] = {0, 1, 1, 2};
    // The rows are made before the groups because two groups share the second one. Their height of
    // 610 holds the 50 of the group's name, the 520 of the offers and 40 between them.
    std::vector<Ref<SceneObject>> rows;
    for (int row = 0; row < 3; ++row) rows.push_back(Row(section, fmt::format("Row{}", row + 1), 50).Size(kWidth, 610));
    // kGroups and kRowOf are read with the same index, so a new group needs an entry in both, and
    // the 4 here has to follow.
    for (int index = 0; index < 4; ++index) {
        const Group& group = kGroups[index];
        // There is one gap fewer than there are slots, hence the subtraction. Three modules take 3
        // * 324 - 24 = 948. Two abilities take 624, which with 50 between the tabs and 300 for the
        // drone makes 974, just within the row's 980.
        const float width = static_cast<float>(group.slots) * (kOfferWidth + kOfferGap) - kOfferGap;
        auto tab = Box(*rows[kRowOf[index]], fmt::format("{}Tab", group.name)).Size(width, 610);
        Label(tab, "Name", group.caption, 36, group.accent).Size(width, 50).At(Anchor::Top, 0, -25);
        auto slots = Row(tab, "Slots", kOfferGap).Size(width, 520).At(Anchor::Bottom, 0, 260);
        panel.*group.tab = tab;
        // The parentheses around the member access are needed, since a call binds more tightly
        // than `.*`.
        for (int slot = 0; slot < group.slots; ++slot)
            (panel.*group.list).push_back(OfferSlot(slots, fmt::format("{}Offer{}", group.name, slot + 1)));
    }
}

// --- The login calendar

// A day still to come reads as clearly as today, only quieter: its edge is plain and its gems a little faded. The
// seventh day, the week's big prize, keeps a glow of its own even before it can be claimed.
class DayLook : public Component {
public:
    Ref<DailyRewardFrame> frame;
    Ref<Image> border;
    Ref<Image> item;
    Ref<SceneObject> glow;
    bool last = false;

private:
    // Works in LateUpdate so that it has the last word over colours the frame sets during its own
    // update. It runs every frame, so a change of status shows without any notification.
    void LateUpdate() override {
        using enum DailyRewardFrameStatus;
        // Example: while not yet available, the seventh day gets a magenta edge at 0.7 and the
        // other days a dim one at 0.8. Once takeable, they all get full magenta.
        const DailyRewardFrameStatus status = frame->ShownStatus();
        border->color = status == TAKEABLE ? Palette::Magenta
                        : status == TAKEN  ? Palette::Edge
                        : last             ? Palette::Magenta.WithAlpha(0.7f)
                                           : Palette::Dim.WithAlpha(0.8f);
        // The item's colour and the glow are touched only while the day is unavailable. In the
        // other states they keep what the frame gave them, so the frame has to set both itself
        // when the status changes.
        if (status == NOTAVAIBLE) item->color = kWhite.WithAlpha(0.7f);
        if (last && status == NOTAVAIBLE) glow->SetActive(true);
    }
};

// Serves both as the recipe for the ordinary days and, with `last` set, for the wide seventh one.
// Both have the same parts and differ in size and glow, so DailyRewardFrame can treat them alike.
void BuildDayFrame(SceneObject& object, bool last) {
    auto& frame = AsBox(object).Size(last ? 880 : 280, last ? 340 : 300).Add<DailyRewardFrame>();
    auto button = TapArea(object, "ClaimDay").Fill();
    button->dimsWhenDisabled = false;  // each state has its own look, below
    frame.button = button;
    frame.backgroundImage = Inset(*button.face, "Background").Fill();
    frame.borderImage = Picture(*button.face, "Border", "ui/outline", Palette::Magenta).Fill();
    // The frame has a sprite field for each state. Two of them share the outline here, which is
    // why DayLook tells those states apart by colour.
    frame.takenBorderSprite = frame.notAvailableBorderSprite = "ui/outline";
    frame.takeableBorderSprite = "ui/card";
    frame.headerText =
        Label(*button.face, "Header", "", last ? 40 : 34).Size(last ? 600 : 260, 50).At(Anchor::Top, 0, -36);
    frame.dayDividerImage =
        Picture(*button.face, "Divider", "ui/rule", Palette::Edge).Size(last ? 560 : 240, 6).At(Anchor::Top, 0, -70);
    frame.takenOrNotAvaibleDayDividerSprite = frame.takeableDayDividerSprite = "ui/rule";
    frame.imageEffectTransform =
        Halo(*button.face, last ? 420 : 240, Palette::Magenta.WithAlpha(last ? 0.9f : 0.4f)).At(0, last ? 0 : -10);
    frame.itemImage = Icon(*button.face, "Item", {}, last ? 170 : 110).At(0, last ? 0 : -10);
    frame.amountText =
        Label(*button.face, "Amount", "", last ? 46 : 38, Palette::Magenta).Size(220, 56).At(Anchor::Bottom, 0, 70);
    frame.claimText =
        Label(*button.face, "Claim", Tr("Generic.Claim"), 32, Palette::Green).Size(220, 44).At(Anchor::Bottom, 0, 28);
    frame.claimedText = Icon(*button.face, "Claimed", "icons/check", 70, Palette::Green).At(Anchor::TopRight, -40, -40);
    frame.lockImage = Icon(*button.face, "Lock", "icons/lock", 50, Palette::Dim).At(Anchor::TopRight, -36, -36);

    // Comes after the widgets because it takes its references from the frame's fields, which are
    // filled in above.
    auto& look = object.Add<DayLook>();
    look.frame = frame;
    look.border = frame.borderImage;
    look.item = frame.itemImage;
    look.glow = frame.imageEffectTransform;
    look.last = last;
}

void BuildLoginCalendar(MainScene& scene) {
    auto& system = scene.AddManager<DailyRewardSystem>();
    auto popUp = PopUp(scene.popUps, "DailyRewardPanel", Tr("Daily.LoginTitle"), {980, 1250}, Palette::Magenta,
                       Closing::ByRules);
    popUp.close->Object().SetActive(false);  // today's reward closes it
    system.dailyRewardPanel = popUp->Object().Get<CanvasGroup>();
    // Three columns of 280 with two gaps of 20 make exactly 880, the width of the seventh day
    // below, so the edges line up.
    auto grid = Grid(*popUp.body, "Days", 3, {280, 300}, 20).Size(880, 0).Pivot(Anchor::Top).At(Anchor::Top, 0, -10);
    system.rewardFrameParentTransform = grid;
    // The ordinary days are made from this recipe, under the grid handed over above. The seventh
    // is built in place just below and is not part of the grid.
    system.dailyRewardFramePrefab = {"DayFrame", [](SceneObject& object) { BuildDayFrame(object, false); }};
    auto seventh = Box(*popUp.body, "Day7").Size(880, 340).At(Anchor::Bottom, 0, 190);
    BuildDayFrame(seventh, true);
    system.sevenRewardFrame = seventh->Object().Get<DailyRewardFrame>();
    system.confettiParticle = Halo(*popUp.body, 900, Palette::Magenta.WithAlpha(0.2f)).Hidden();
    // One reward per number in the data, in the order of the days. The data holds only the
    // amounts; picture and colour are the same for all.
    for (const Json& day : Assets::Data("daily").At("login").Items())
        system.rewardList.push_back(
            {.rewardSprite = "currency/gem_pile", .itemColor = Palette::Magenta, .amount = day.Int()});
}

// --- The vault

void BuildSpaceVault(MainScene& scene) {
    // On an object that is always active, so that a purchase that completes at any time is granted.
    auto& vault = scene.managers.AddChild("SpaceVaultSystem").Add<SpaceVaultSystem>();
    auto button = FeatureButton(scene.rightFeatures, "VaultButton", Tr("Vault.Button"), "icons/vault", Palette::Violet);
    vault.openPanelButton = button;
    vault.exclamationMark = button.badge;

    auto popUp =
        PopUp(scene.popUps, "SpaceVaultPanel", Tr("Vault.Title"), {940, 1220}, Palette::Violet, Closing::ByRules);
    vault.panelRoot = popUp;
    vault.closePanelButton = popUp.close;
    SceneObject& body = *popUp.body;
    Halo(body, 760, Palette::Violet.WithAlpha(0.35f)).At(Anchor::Top, 0, -240);
    HexIcon(body, "Picture", "icons/vault", 380, Palette::Violet).At(Anchor::Top, 0, -240);
    Label(body, "Note", Tr("Vault.Note"), 36, Palette::Dim).Size(840, 130).At(Anchor::Top, 0, -505);
    // The gem sits on the bar's left end, so that the bar reads as the gems kept so far.
    auto bar = Bar(body, "Progress", Palette::Magenta).Size(700, 64).At(Anchor::Top, 40, -645);
    // The bar is 700 wide around x = 40, so its left end is at -310. The gem, 104 wide around
    // -330, reaches from -382 to -278 and covers that end. Moving or resizing the bar means moving
    // the gem too.
    Icon(body, "Gem", "currency/gem", 104).At(Anchor::Top, -330, -645);
    vault.progressFillImage = bar;
    vault.progressText = bar.label;
    auto timer = Timer(body, "VaultTimer").Size(560, 70).At(Anchor::Top, 0, -745).Hidden();
    vault.timerParent = timer;
    vault.timerText = timer.label;

    // The offer and the dim button below occupy the same spot at the bottom, one for each state of
    // the vault. The offer starts hidden, so the dim one shows until the system decides.
    auto active = Box(body, "Offer").Size(520, 170).At(Anchor::Bottom, 0, 110).Hidden();
    auto& frame = active.Add<IAPFrame>();
    auto buy = PriceButton(active, "Buy", {}).Size(520, 160);
    buy.label->fontSize = 50;
    // Ties the price button to the vault's product through the IAPFrame, so the vault has no click
    // handler of its own for the purchase here.
    SellProduct(frame, IAPProduct::SpaceVault, buy);
    vault.iapButtonActive = active;
    auto inactive = PriceButton(body, "NotFull", {}, Palette::Dim).Size(520, 160).At(Anchor::Bottom, 0, 110);
    inactive.label->fontSize = 50;
    vault.inactiveButton = inactive;
    vault.inactivePriceText = inactive.label;
    auto warning =
        Label(body, "NotFullYet", Tr("Vault.NotFull"), 36, Palette::Red).Size(800, 56).At(Anchor::Bottom, 0, 240);
    // The warning is handed over as a CanvasGroup, not as a label, so the vault controls the
    // visibility of the whole text through the group.
    vault.warningCanvasGroup = warning.Add<CanvasGroup>();
}

}  // namespace

void BuildDailyFeatures(MainScene& scene) {
    // After the store's own offers, so the shop opens on those; the menu's Daily button leads down to these.
    SceneObject& list = ShopList(scene);
    // The order of these three calls is the order of the sections in the list. BuildFreeRewards
    // also needs the menu's shop entry.
    BuildFreeRewards(scene, list);
    BuildChest(list);
    BuildCardOffers(list);
    BuildLoginCalendar(scene);
    BuildSpaceVault(scene);

    auto button = FeatureButton(scene.leftFeatures, "DailyButton", Tr("Daily.Button"), "icons/calendar", kDailyColor);
    button->Object().SetSiblingIndex(2);  // League, Tasks and Daily head the left rail
    // The two sections are looked up by the names given to Section above; renaming one there means
    // changing it here. This has to follow the builders, or there would be nothing to find.
    const Ref<ScrollView> scroll = list.GetInParents<ScrollView>();
    const Ref<SceneObject> rewards = list.FindChild("DailyFreeRewards");
    const Ref<SceneObject> chest = list.FindChild("DailyChest");
    // The references are captured by value because the handler runs long after this function has
    // returned.
    button.OnClick(*button, [scroll, rewards, chest] {
        MenuButtonController& menu = *MenuButtonController::Instance();
        menu.OnButtonClicked(menu.Entry(PanelType::SHOP));
        // Once the page has been laid out.
        Tweens::Delay(scroll.Get(), 0, [scroll, rewards, chest] {
            // The free rewards are preferred and the chest stands in when they are inactive. The
            // check is made at the click and not at build time, since either section can be
            // switched on or off in between.
            const Ref<SceneObject> first = rewards->ActiveSelf() ? rewards : chest;
            if (!first->ActiveSelf()) return;  // before the chest's level: the shop as it was
            scroll->SetNormalizedPosition(scroll->PositionCentering(*first->Get<UiRect>()));
        });
    });
}
