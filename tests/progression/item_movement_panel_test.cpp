/*
 * Builds the reward panel and a chest card by hand in a launched game and checks what they show
 * and pay. MoveItem sends out icons as children of the panel, the coins are added as icons arrive,
 * and the callback runs at the end.
 */
#include "progression/inventory/item_movement_panel.h"
#include "core/economy/economy_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "support/game_test.h"

// Reward icons that fly to a counter, and a chest's card; no screen of the game uses them yet.
class ItemMovementPanelTest : public GameTest {
protected:
    void SetUp() override {
        game.Set("FirstChapterAutoEntry", 1);
        // The game starts first, because the panel pays into the running economy and its objects
        // need a scene.
        game.Launch();
        SceneObject& holder = SceneObject::Create("ItemMovementPanel");
        panel = holder.Add<ItemMovementPanel>();
        SceneObject& picture = holder.AddChild("RewardPicture");
        picture.Add<UiRect>().SetSize({120, 120});
        base = picture.Add<Image>();
        base->sprite = "currency/coin";
        picture.SetPosition({0.5f, -2, 0});
    }

    static Item& Coins() { return EconomyManager::Instance()->GetItem(ItemType::Coin); }
    // The reward picture is a child of the panel too, so it is taken off the count.
    int Icons() const { return panel->Object().ChildCount() - 1; }

    Ref<ItemMovementPanel> panel;
    Ref<Image> base;
};

TEST_F(ItemMovementPanelTest, TheIconsPayTheWholeAmountAtTheCounterAndThenTheActionRunsOnce) {
    // The amounts cover a large payment, a small one that sends 3 icons, and a fraction that is
    // paid rounded. The balance grows from pass to pass, so each pass reads it anew.
    for (float amount : {25.0f, 3.0f, 17.5f}) {
        SCOPED_TRACE(amount);
        const float before = Coins().Amount();
        int done = 0;
        // The callback holds a reference to this pass's counter, so the flight must end within the
        // pass; the three seconds below allow for that.
        panel->MoveItem(*base, ItemType::Coin, amount, 1, 0.8f, [&] { ++done; });
        game.StepFrames(1);
        if (amount < ItemMovementPanel::kIconsForLargeAmounts) {
            EXPECT_EQ(Icons(), 3);
        } else {
            EXPECT_GE(Icons(), ItemMovementPanel::kIconsForLargeAmounts);
            EXPECT_LE(Icons(), ItemMovementPanel::kMostIcons);
        }
        EXPECT_EQ(Coins().Amount(), before);  // nothing is paid before an icon arrives
        game.Step(3);
        EXPECT_EQ(Coins().Amount(), before + Round(amount));  // 25 over 12 icons still pays 25
        EXPECT_EQ(done, 1);
        EXPECT_EQ(Icons(), 0);
    }
}

TEST_F(ItemMovementPanelTest, AChestCardShowsItsPictureCountAndName) {
    SceneObject& card = SceneObject::Create("Card");
    // The card has no prefab here, so its picture and texts are attached before Initiliaze writes
    // to them.
    auto& visual = card.Add<CardChestVisual>();
    visual.cardSprite = card.AddChild("Picture").Add<Image>();
    visual.amountText = card.AddChild("Amount").Add<Text>();
    visual.nameText = card.AddChild("Name").Add<Text>();
    visual.Initiliaze("currency/card", 15, "Shockwave");
    EXPECT_EQ(visual.cardSprite->sprite, Sprite("currency/card"));
    EXPECT_EQ(visual.amountText->text, "+15");
    EXPECT_EQ(visual.nameText->text, "Shockwave");
}
