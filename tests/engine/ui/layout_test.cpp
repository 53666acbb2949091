/*
 * Checks where rectangles end up when parents are resized or changed and when rows, columns and
 * grids arrange their children. Two mechanisms are covered: anchors, which take effect at once,
 * and layout groups, which are resolved in a Step or by RebuildLayout. The expected edges are
 * left, bottom, right and top, measured from the middle of the screen.
 */
#include "engine/ui/layout.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

namespace {

class UiLayout : public UiFixture {
protected:
    static UiRect& Stretched(SceneObject& object, float margin) {
        UiRect& rect = object.Add<UiRect>();
        rect.SetAnchors({0, 0}, {1, 1});
        // With the anchors on the parent's corners, the size is the parent's plus this delta, so a
        // margin of 10 takes 20 off each dimension.
        rect.SetSizeDelta(Vec2(-2 * margin));
        return rect;
    }
};

TEST_F(UiLayout, AnchoredChildrenFollowAResizedParentAtOnceEvenWhileInactive) {
    UiRect& panel = Box(screen, {400, 200});
    panel.Object().SetActive(false);
    panel.SetPivot({0, 0});
    UiRect& inset = Stretched(panel.Object().AddChild("Inset"), 10);
    UiRect& badge = Box(inset, {20, 20}, {-10, -10});
    badge.SetAnchors({1, 1}, {1, 1});
    // With its pivot at the lower left, the panel covers 0 to 400 by 0 to 200 and the inset ends
    // at (390, 190). The badge's middle is 10 inside that corner, at (380, 180).
    EXPECT_THAT(badge, HasEdges(370, 170, 390, 190));

    panel.SetSize({600, 300});
    EXPECT_THAT(inset, HasEdges(10, 10, 590, 290));
    EXPECT_THAT(badge, HasEdges(570, 270, 590, 290));

    badge.Object().SetLocalPosition(badge.Object().LocalPosition() + Vec3(-5, 0));
    // Moving the object directly is carried over into the anchored position, so the two do not
    // disagree: -10 - 5 = -15.
    EXPECT_EQ(badge.AnchoredPosition(), Vec2(-15, -10));
}

TEST_F(UiLayout, StretchingReachesThroughAnObjectWithoutARectangle) {
    UiRect& panel = Box(screen, {400, 200});
    UiRect& inset = Stretched(panel.Object().AddChild("Plain").AddChild("Inset"), 10);
    UiRect& badge = Box(inset, {20, 20});
    badge.SetAnchors({1, 0.5f}, {1, 0.5f});
    panel.SetSize({600, 200});
    // The wider panel ends at 300 and the inset at 290, which is the badge's middle. The plain
    // object between them passes the panel's size on.
    EXPECT_THAT(badge, HasEdges(280, -10, 300, 10));
}

TEST_F(UiLayout, ANewParentKeepsEitherTheAnchorsOrThePlaceOnTheScreen) {
    UiRect& panel = Box(screen, {400, 200}, {100, 100});
    panel.SetPivot({0, 0});
    SceneObject& cover = Instantiate({"Cover", [](SceneObject& object) { Stretched(object, 0); }});
    // With false the rectangle keeps its anchors and so fills the new parent; with true, as for
    // the coin below, it keeps its place on the screen.
    cover.SetParent(panel.Object(), false);
    EXPECT_THAT(*cover.Get<UiRect>(), HasEdges(100, 100, 500, 300));

    UiRect& coin = Box(screen, {20, 20}, {-50, 0});
    coin.Object().SetParent(panel.Object(), true);
    Step();
    EXPECT_THAT(coin, HasEdges(-60, -10, -40, 10));
    panel.SetSize({600, 200});
    // The coin hangs on the middle of the panel, which moves right by 100 when the width grows by
    // 200 from a fixed left edge.
    EXPECT_THAT(coin, HasEdges(40, -10, 60, 10));
}

TEST_F(UiLayout, ARowSharesSpareRoomAndLeavesOutHiddenAndIgnoredChildren) {
    auto& row = BoxWith<LinearLayout>(screen, {600, 100});
    row.padding = {.left = 20, .top = 10, .right = 30};
    row.spacing = 10;
    row.alignment = {0, 1};
    UiRect& icon = Box(row, {50, 50});
    Box(row, {50, 50}).Object().SetActive(false);
    auto& ignored = BoxWith<LayoutElement>(row, {10, 10});
    ignored.ignore = true;
    auto& narrow = BoxWith<LayoutElement>(row, {5, 20});
    narrow.flexible = 1;
    auto& wide = BoxWith<LayoutElement>(row, {5, 20});
    wide.flexible = 3;
    Step(2);

    // The padding leaves 550 of the 600. The icon takes 50 and two gaps take 20; the other 480 are
    // shared 1 to 3 as 120 and 360, without counting the flexible children's own width of 5. The
    // hidden child takes neither room nor a gap, and the ignored one stays where it was.
    EXPECT_THAT(icon, HasEdges(-280, -10, -230, 40));
    EXPECT_THAT(RectOf(narrow), HasEdges(-220, 20, -100, 40));
    EXPECT_THAT(RectOf(wide), HasEdges(-90, 20, 270, 40));
    EXPECT_THAT(RectOf(ignored), HasEdges(-5, -5, 5, 5));
}

TEST_F(UiLayout, NestedGroupsResolveInOnePassLiveOrNot) {
    for (bool live : {true, false}) {
        auto& column = BoxWith<LinearLayout>(screen, {300, 1});
        column.Object().SetActive(live);
        RectOf(column).SetPivot({0.5f, 1});
        column.direction = LinearLayout::Direction::Column;
        column.stretchAcross = column.fitHeight = true;
        // The text starts far wider than the column, so its width must be set to 300 before its
        // lines are counted, or it would take up one line instead of two.
        auto& text = BoxWith<Text>(column, {1000, 1});
        text.text = "Two lines of this description";
        text.Object().Add<LayoutElement>().fitText = true;
        auto& grid = BoxWith<GridLayout>(column, {1, 1});
        grid.columns = 2;
        grid.spacing = {20, 10};
        grid.fitHeight = true;
        Box(grid, {1, 1});
        Box(grid, {1, 1});
        UiRect& third = Box(grid, {1, 1});

        // An inactive column is laid out by an explicit rebuild and must come out the same as a
        // live one.
        live ? Step() : RectOf(column).RebuildLayout();
        EXPECT_THAT(RectOf(text), HasEdges(-150, -88, 150, 0));
        // The text is 88 high and the grid 210, two rows of 100 with a gap of 10, which makes 298.
        // The column grows downwards because its pivot is at the top.
        EXPECT_THAT(RectOf(column), HasEdges(-150, -298, 150, 0));
        // Two cells of 100 and a gap of 20 are centred in 300, so the second row begins at -110.
        EXPECT_THAT(third, HasEdges(-110, -298, -10, -198));
    }
}

TEST_F(UiLayout, ATextInAFullRowGivesWayAndShrinks) {
    auto& row = BoxWith<LinearLayout>(screen, {300, 40});
    Box(row, {100, 40});
    auto& text = BoxWith<Text>(row, {1, 40});
    text.minFontSize = 20;
    text.Object().Add<LayoutElement>().fitText = true;
    text.text = "15";
    Step();
    EXPECT_NEAR(RectOf(text).Size().x, text.UnwrappedWidth(), 0.1);
    text.text = "1 500 000 000";
    Step();
    // The longer text wants more than the 200 the box leaves it, so it gets those 200 and shrinks
    // its font instead of pushing the box aside.
    EXPECT_THAT(RectOf(text), HasEdges(-50, -20, 150, 20));
    EXPECT_FALSE(text.Overflows());
}

TEST_F(UiLayout, ATweenedChildIsPlacedButMayStrayUntilItsTweenEnds) {
    auto& row = BoxWith<LinearLayout>(screen, {300, 100});
    Box(row, {100, 100});
    UiRect& card = Box(row, {100, 100});
    Tweens::MoveLocalY(card.Object(), 600, 1).SetEase(Ease::Linear).Unscaled();
    Step(30);
    // Halfway through, the row must not have pulled the card back. Once the tween has ended, the
    // row puts it in its place again.
    EXPECT_NEAR(card.Object().LocalPosition().y, 300, 15);
    Step(35);
    EXPECT_THAT(card, HasEdges(0, -50, 100, 50));
}

}  // namespace
