/*
 * Tests which paint, pattern and trail end up on the plane's model. Choices are made through the
 * customization items before StartRun, and the tests then read the sprites, materials and children
 * of the current skin. The last test skips the stored choices and hands an outfit straight to the
 * customization controller.
 */
#include "content/progression/customization_items.h"
#include "engine/render/sprite_renderer.h"
#include "plane/plane_fixture.h"
#include "plane/skins/plane_skin.h"
#include "plane/skins/plane_skin_controller.h"
#include "progression/customization/plane_customization_controller.h"

class CustomizationTest : public PlaneFixture {
protected:
    static std::shared_ptr<UnlockableItemData> Item(std::string_view id) {
        UnlockableItems items = CustomizationItems();
        return items.at(std::ranges::find(items, id, &UnlockableItem::itemId) - items.begin());
    }

    // Both steps are needed: an item that is selected while locked is not worn.
    static void Wear(std::string_view id) {
        Item(id)->SetUnlocked(true);
        Item(id)->SetAsSelectedForType();
    }

    // Usable once a run has started, since it goes through the plane in the scene.
    static PlaneSkin& Skin() { return *Plane().Get<PlaneSkinController>()->currentPlaneSkin; }
    static Ref<SceneObject> Pattern() { return Skin().Object().FindChild("PatternObject"); }
};

TEST_F(CustomizationTest, TheLastChosenPatternTakesThePaintAndLockedItemsAreNotWorn) {
    game.Set("SelectedPlaneIndex", 2);
    for (const char* id : {"pattern_stripes", "pattern_stars", "color_rose"}) Wear(id);
    // Selected but not unlocked, so the trail point must stay empty.
    Item("trail_comet")->SetAsSelectedForType();
    StartRun();

    auto pattern = Pattern()->Get<SpriteRenderer>();
    EXPECT_EQ(pattern->sprite.Name(), "planes/patterns/stars_manta");
    EXPECT_TRUE(pattern->material.recolor);
    // The paint goes on the pattern alone when there is one; the model keeps its own colours.
    EXPECT_FALSE(Skin().Get<SpriteRenderer>()->material.recolor);
    EXPECT_EQ(Skin().trailPoint->ChildCount(), 0);
}

TEST_F(CustomizationTest, WithoutAPatternThePaintGoesOnThePlaneAndOneTrailFollowsIt) {
    Wear("color_solar");
    Wear("trail_embers");
    StartRun();
    EXPECT_TRUE(Skin().Get<SpriteRenderer>()->material.recolor);
    EXPECT_EQ(Skin().trailPoint->ChildCount(), 1);
}

TEST_F(CustomizationTest, AGivenOutfitGoesOnTheModelThatIsShown) {
    StartRun();
    int index = Plane().Get<PlaneSkinController>()->CustomPlaneIndex(50);
    // The item is passed in directly, so it is neither unlocked nor selected here. The index must
    // be that of the shown model, because the pattern's sprite is chosen per model, here the
    // sovereign.
    Plane().Get<PlaneCustomizationController>()->RefreshCustomizations({Item("pattern_waves")}, index);
    EXPECT_EQ(Pattern()->Get<SpriteRenderer>()->sprite.Name(), "planes/patterns/waves_sovereign");
}
