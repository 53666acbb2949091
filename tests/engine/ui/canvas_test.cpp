/*
 * Builds small canvases and checks what is hit by a tap, what is drawn and what counts as visible.
 * The tests place boxes under the fixture's screen, change one property at a time, and read the
 * result through HitsAt, Drawn and IsVisible. Hits are compared by object name and in order,
 * topmost first. Tests depend on the order in which siblings are added, because later ones lie on
 * top.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_system.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UiCanvas : public UiFixture {
protected:
    // Takes a point measured from the middle of the screen, as the boxes are placed, and shifts it
    // by half the screen because the hit test measures from a corner.
    static std::vector<std::string> HitsAt(Vec2 point) {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& hit : UiSystem::HitTest(point + kScreenSize / 2.0f)) names.push_back(hit->name);
        return names;
    }
};

TEST_F(UiCanvas, HitsComeTopmostFirstAndANestedCanvasIsSortedApart) {
    auto& lifted = BoxWith<Button>(screen, {100, 100}, {}, "Lifted");
    auto& panel = BoxWith<Image>(screen, {400, 400}, {}, "Panel");
    panel.blocksTaps = true;
    BoxWith<Button>(panel, {100, 100}, {}, "Locked").interactable = false;
    BoxWith<Image>(panel, {100, 100}, {}, "Icon");
    BoxWith<Slider>(panel, {100, 100}, {}, "Progress").interactable = false;
    // A locked button still takes the tap, so it does not fall through to what lies below. The
    // icon does not block taps, and a slider that is not interactable lets them pass.
    EXPECT_THAT(HitsAt({}), ElementsAre("Locked", "Panel", "Lifted"));

    Canvas& own = lifted.Object().Add<Canvas>();
    // On the same layer and with its order untouched, the nested canvas lies above the one around
    // it; an order of -1 puts it below.
    own.sortingLayer = screen.sortingLayer;
    EXPECT_THAT(HitsAt({}), ElementsAre("Lifted", "Locked", "Panel"));
    own.sortingOrder = -1;
    EXPECT_THAT(HitsAt({}), ElementsAre("Locked", "Panel", "Lifted"));

    panel.Object().Add<CanvasGroup>().blocksTaps = false;
    lifted.Object().SetAngle(45);
    // Turned by 45 degrees, the square's corners reach about 70.7 along the axes, so 65 is inside.
    // The point (45, 45) is about 63.6 from the middle, straight out from a side that is only 50
    // away. The panel no longer interferes, as its group stops blocking taps for its children too.
    EXPECT_THAT(HitsAt({65, 0}), ElementsAre("Lifted"));
    EXPECT_THAT(HitsAt({45, 45}), IsEmpty());
    lifted.Object().SetLocalScale(0);
    EXPECT_THAT(HitsAt({}), IsEmpty());
}

TEST_F(UiCanvas, OnlyTheHoleOfAMaskLetsTapsThroughAndItFollowsItsTarget) {
    auto& button = BoxWith<Button>(screen, {100, 100}, {}, "Button");
    auto& mask = BoxWith<CutOutMask>(screen, kScreenSize, {}, "Mask");
    EXPECT_THAT(HitsAt({}), ElementsAre("Mask", "Button"));

    mask.hole = RectOf(button);
    mask.padding = 20;
    // The button moves after it was made the hole, so the hole has to be read from the target's
    // current place. The button then spans 150 to 250, and the padding widens the hole to 130 to
    // 270: 265 hits neither button nor mask, 275 hits the mask.
    RectOf(button).SetAnchoredPosition({200, 0});
    EXPECT_THAT(HitsAt({200, 0}), ElementsAre("Button"));
    EXPECT_THAT(HitsAt({265, 0}), IsEmpty());
    EXPECT_THAT(HitsAt({275, 0}), ElementsAre("Mask"));
}

TEST_F(UiCanvas, ClipsAndGroupsActOnDrawingTapsAndVisibility) {
    auto& window = BoxWith<ClipRect>(screen, {200, 200});
    CanvasGroup& group = window.Object().Add<CanvasGroup>();
    group.alpha = 0.5f;
    auto& half = BoxWith<Image>(window, {100, 100}, {100, 0}, "Half");
    auto& outside = BoxWith<Image>(window, {100, 100}, {300, 0}, "Outside");
    half.blocksTaps = outside.blocksTaps = true;

    // The window spans -100 to 100. Half reaches from 50 to 150 and is cut at 100, while Outside
    // starts at 250 and is not drawn.
    const auto drawn = Drawn(screen);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(drawn[0].clipped && drawn[0].alpha == 0.5f);
    EXPECT_THAT(HitsAt({90, 0}), ElementsAre("Half"));
    EXPECT_THAT(HitsAt({110, 0}), IsEmpty());
    EXPECT_TRUE(UiSystem::IsVisible(half.Object()));
    EXPECT_FALSE(UiSystem::IsVisible(outside.Object()));

    // A canvas of its own frees the object from the clip around it but not from the alpha of the
    // group, and takes its drawing out of the screen's list.
    const auto lifted = Drawn(outside.Object().Add<Canvas>());
    ASSERT_EQ(lifted.size(), 1u);
    EXPECT_TRUE(!lifted[0].clipped && lifted[0].alpha == 0.5f);
    EXPECT_THAT(HitsAt({300, 0}), ElementsAre("Outside"));
    EXPECT_EQ(Drawn(screen).size(), 1u);

    group.alpha = 0;
    EXPECT_THAT(Drawn(screen), IsEmpty());
    EXPECT_FALSE(UiSystem::IsVisible(half.Object()));
}

TEST_F(UiCanvas, ALockedButtonsFaceIsDrawnGreyWithoutLosingItsColours) {
    auto& button = BoxWith<Button>(screen, {100, 100});
    button.face = Box(button, {100, 100}).Object();
    BoxWith<Image>(*button.face->Get<UiRect>(), {50, 50});
    BoxWith<Image>(button, {20, 20});

    button.interactable = false;
    // Item 0 is the image inside the face and item 1 the image beside it, so the grey reaches
    // children of the face but not the rest of the button.
    EXPECT_TRUE(Drawn(screen).at(0).material.greyscale);
    EXPECT_FALSE(Drawn(screen).at(1).material.greyscale);
    button.interactable = true;
    EXPECT_FALSE(Drawn(screen).at(0).material.greyscale);
    EXPECT_EQ(Drawn(screen).at(0).material.tint, kWhite);
}

}  // namespace
