/*
 * Loads the level rewards from a data file into RewardPage and builds the window that lists them.
 * The list itself stays empty here: the page receives the parent for the entries and the
 * RewardEntry template to make them from. Each entry carries a RewardElement, which holds its
 * widgets, and a ShowsItsState, which picks colours from whichever of those widgets are active.
 * The two components meet only through that active state.
 */
#include "content/progression/level_reached_rewards.h"

#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "progression/menu_rewards/reward_page.h"

namespace {

constexpr float kEntryHeight = 200;

// Only a reward that can be claimed now wears the gold: the claimed ones turn green and the later ones stay quiet, so
// the list reads at a glance instead of as a wall of gold.
class ShowsItsState : public Component {
public:
    Ref<Image> frame;
    Ref<Image> coins;
    Ref<Text> level;
    Ref<Text> amount;
    Ref<RewardElement> element;

private:
    // The colours are worked out anew on every call, so whoever switches the claim button or the
    // claimed mark need not report it here. All five references must be set before the first call.
    void LateUpdate() override {
        const bool ready = element->claimButton->Object().ActiveSelf();
        const bool claimed = element->claimDoneTransform->ActiveSelf();
        // Ready is tested first, so it wins if both are active. A claimed entry gets a green
        // frame, plain level text and a gold amount; one that is neither gets the edge colour, a
        // dim amount and faded coins.
        const Color accent = ready ? Palette::Gold : claimed ? Palette::Green : Palette::Edge;
        frame->color = accent;
        level->color = ready ? Palette::Gold : Palette::Text;
        amount->color = ready || claimed ? Palette::Gold : Palette::Dim;
        coins->color = ready || claimed ? kWhite : kWhite.WithAlpha(0.55f);
    }
};

Template RewardEntry() {
    return {
        "RewardElement", [](SceneObject& object) {
            auto entry = AsBox(object).Size(880, kEntryHeight);
            auto card = Card(entry, "Frame", Palette::Gold).Fill();
            auto& element = object.Add<RewardElement>();
            auto coins = Icon(card, "Coins", "currency/coin_pile", 100).At(Anchor::Left, 100, 24);
            element.rewardAmountText =
                Label(card, "Amount", "", 38, Palette::Gold).Size(170, 48).At(Anchor::Left, 100, -56);
            element.unlockLevelText =
                LeftLabel(card, "Level", "", 44, Palette::Gold).Size(390, 60).At(Anchor::TopLeft, 200, -52);
            element.descriptionText =
                LeftLabel(card, "Description", "", 32, Palette::Dim).Size(390, 90).At(Anchor::TopLeft, 200, -132);

            // The claim button, the lock and the claimed mark share the right end of the card, so
            // they are meant to be shown one at a time. None is hidden here; the element holds a
            // reference to each.
            auto claim = SolidButton(card, "Claim", Tr("Generic.Claim")).Size(250, 120).At(Anchor::Right, -150);
            element.claimButton = claim;
            auto locked = OutlineButton(card, "NotYet", Tr("LevelRewards_Locked"), Palette::Dim, "icons/lock")
                              .Size(300, 120)
                              .At(Anchor::Right, -170);
            // The lock is a button in looks alone: it cannot be pressed, and it keeps its full
            // colour although it is disabled.
            locked->interactable = false;
            locked->dimsWhenDisabled = false;
            locked.background->Object().SetActive(false);  // a quiet lock, not a row of grey buttons
            element.notAvaibleClaimButton = locked;
            auto done = Box(card, "Claimed").Size(250, 120).At(Anchor::Right, -150);
            Icon(done, "Check", "icons/check", 60, Palette::Green).At(Anchor::Left, 40);
            Label(done, "Text", Tr("LevelRewards_Claimed"), 36, Palette::Green).Size(180, 60).At(Anchor::Right, -90);
            element.claimDoneTransform = done;

            // Added last because it copies references out of the element, whose text fields have
            // to be filled by then.
            auto& state = object.Add<ShowsItsState>();
            state.frame = card;
            state.coins = coins;
            state.level = element.unlockLevelText;
            state.amount = element.rewardAmountText;
            state.element = element;
        }};
}

}  // namespace

void BuildLevelReachedRewards(MainScene& scene) {
    auto& page = scene.AddManager<RewardPage>();
    for (const Json& entry : Assets::Data("level_reached_rewards").At("rewards").Items()) {
        // The ID is the entry's position counted from 1, taken before the entry is added: the
        // first gets 0 + 1 = 1. Inserting or reordering entries in the data therefore changes the
        // IDs of those that follow, while appending leaves them alone.
        page.mainMenuRewards.push_back({.rewardNeedLevel = entry.At("level").Int(),
                                        .rewardAmount = entry.At("coins").Int(),
                                        .description = entry.At("description").String(),
                                        .rewardId = Count(page.mainMenuRewards) + 1});
    }

    auto root = Box(scene.popUps, "RewardPage").Fill();
    page.panelCanvas = root.Add<CanvasGroup>();
    // Created before the window so that it lies behind it.
    Dimmer(root);
    auto frame = WindowFrame(root, "Window", Tr("LevelRewards_Title"), {980, 1800}, Palette::Gold);
    // The handler refers to the page itself and not to a copy, so the page must live as long as
    // the button.
    frame.close->OnClick.Add(&page, [&page] { page.ClosePanel(); });
    auto list = ScrollList(*frame.body, "Rewards", 24);
    page.contentParent = list.content;
    page.rewardElementPrefab = RewardEntry();

    auto open =
        FeatureButton(scene.leftFeatures, "LevelRewards", Tr("LevelRewards_Button"), "icons/gift", Palette::Gold);
    open.OnClick(page, &RewardPage::OpenPanel);
    // The page gets the button's own badge as its exclamation mark, so the mark moves with the
    // button.
    page.exclamationTransform = open.badge;
}
