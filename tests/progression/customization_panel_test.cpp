/*
 * Follows a plane's look from the saved unlock through the choice in the panel to the plane's skin
 * in the run. Unlocks are written to the save before the launch or set on the live item, and the
 * badge on the Looks button tells whether an unlocked look has not been seen yet. The tests
 * compare the item data, the panel's marks and the drawn sprites, which must agree.
 */
#include "core/run/game_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "plane/plane_fixture.h"
#include "plane/skins/plane_skin.h"
#include "plane/skins/plane_skin_controller.h"
#include "progression/customization/custimization_panel.h"
#include "progression/customization/plane_customization_controller.h"

class CustomizationPanelTest : public PlaneFixture {
protected:
    static const UnlockableItems& Items() { return Plane().Get<PlaneCustomizationController>()->unlockableItemDatas; }
    static UnlockableItemData& Item(std::string_view id) {
        // The first star follows the iterator and the second the pointer in the list. The id must
        // exist, as the end of the list is not checked for.
        return **std::ranges::find(Items(), id, &UnlockableItem::itemId);
    }
    static Ref<Image> PagePattern() {
        // Inactive objects are included, so the page's preview is found even while the page is
        // hidden.
        return Scenes::Find<PlaneUpgradePanelCustomization>(Include::Inactive)->patternPreviewImage;
    }

    void OpenLooks() {
        game.Tap("Upgrade");
        game.Tap("Looks");
        game.Step(0.5f);
    }
};

TEST_F(CustomizationPanelTest, AChosenLookShowsInThePanelOnThePageAndOnThePlaneInTheRun) {
    for (const char* id : {"pattern_stripes", "pattern_waves", "color_toxic", "trail_comet"}) {
        game.Set(std::string("Item_Unlocked_") + id, 1);
    }
    game.Launch();
    game.Tap("Upgrade");
    EXPECT_TRUE(Screen::IsShown("Looks/Face/Badge"));
    OpenLooks();
    // This pattern was not unlocked above, so its tile takes no tap.
    EXPECT_FALSE(game.CanTap("pattern_lattice"));

    // Two patterns are tapped in a row: the later one replaces the earlier, while the colour and
    // the trail are chosen beside it.
    for (const char* id : {"pattern_stripes", "pattern_waves", "color_toxic", "trail_comet"}) game.Tap(id);
    EXPECT_FALSE(Item("pattern_stripes").IsSelected());
    EXPECT_EQ(UnlockableItemData::GetSelectedItemId(UnlockableItemType::Pattern), "pattern_waves");
    EXPECT_FALSE(Screen::IsShown("pattern_stripes/Face/Selected"));
    EXPECT_TRUE(Screen::IsShown("pattern_waves/Face/Selected"));
    EXPECT_EQ(PagePattern()->sprite.Name(), "planes/patterns/waves_dart");
    EXPECT_TRUE(PagePattern()->material.recolor);

    game.Tap("CustomizationPanel/Window/Close");
    game.Step(0.5f);
    EXPECT_FALSE(Screen::IsShown("Looks/Face/Badge"));
    game.Tap("Fight");
    game.Tap("PlayButton");
    game.StepFrames(2);
    PlaneSkin& skin = *Plane().Get<PlaneSkinController>()->currentPlaneSkin;
    EXPECT_EQ(skin.Object().FindChild("PatternObject")->Get<SpriteRenderer>()->sprite.Name(),
              "planes/patterns/waves_dart");
    // One child means that the chosen trail hangs on the plane exactly once.
    EXPECT_EQ(skin.trailPoint->ChildCount(), 1);
}

TEST_F(CustomizationPanelTest, ANewlyWonLookRaisesTheMarkAgainAndAResetTakesEverythingOff) {
    game.Set("Item_Unlocked_color_solar", 1);
    game.Set("color_solar_HaveSeen", 1);
    game.Launch();
    game.Tap("Upgrade");
    EXPECT_FALSE(Screen::IsShown("Looks/Face/Badge"));
    game.Restart();
    // Unlocked while the game runs and without a seen flag, so the badge must return although
    // color_solar was already seen.
    Item("trail_embers").SetUnlocked(true);
    game.Tap("Upgrade");
    EXPECT_TRUE(Screen::IsShown("Looks/Face/Badge"));

    OpenLooks();
    game.Tap("color_solar");
    game.Tap("trail_embers");
    Scenes::Find<CustimizationPanel>()->ResetCustomization();
    EXPECT_FALSE(Item("color_solar").IsSelected());
    EXPECT_FALSE(Item("trail_embers").IsSelected());
    EXPECT_FALSE(Screen::IsShown("trail_embers/Face/Selected"));
    EXPECT_FALSE(Scenes::Find<CustimizationPanel>()->trailIconImage->Object().ActiveSelf());
}
