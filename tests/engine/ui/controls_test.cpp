/*
 * Plays finger, wheel and keyboard input against buttons, scroll views, sliders and a text field.
 * A test builds its controls under the fixture's screen, feeds input, lets frames pass with Step
 * where movement or layout needs them, and then checks values, edges on the screen and the shared
 * click count. Points and edges are measured from the middle of the screen, with y upwards. In
 * scroll views a vertical NormalizedPosition of 1 is the top.
 */
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_fixture.h"

namespace {

class UiControls : public UiFixture {
protected:
    // The face is a separate child, so the button can scale it while pressed without changing the
    // area that takes taps.
    Button& CountingButton(Component& parent, Vec2 size) {
        auto& button = BoxWith<Button>(parent, size);
        button.face = Box(button, size).Object();
        button.OnClick.Add(&screen, [this] { ++clicks; });
        return button;
    }

    // 600 high, with rows of 200.
    ScrollView& List(int rows) {
        auto& view = BoxWith<ScrollView>(screen, {400, 600});
        auto& column = BoxWith<LinearLayout>(view, {400, 0});
        column.direction = LinearLayout::Direction::Column;
        // The column starts with no height and grows to 200 per row, which gives the view its
        // scrolling range.
        column.fitHeight = true;
        view.content = RectOf(column);
        for (int row = 0; row < rows; ++row) CountingButton(column, {400, 200});
        return view;
    }
    static UiRect& Row(const ScrollView& view, int index) { return *view.content->Object().Child(index).Get<UiRect>(); }

    int clicks = 0;
};

TEST_F(UiControls, AButtonClicksOnlyWhenReleasedOverItWhileUsable) {
    Button& button = CountingButton(screen, {200, 200});
    Drag({0, 0}, {80, 0});
    // The button reaches 100 from its middle, so at 80 the finger is still over it and the face
    // stays pressed.
    EXPECT_NEAR(button.face->LocalScale().x, 0.94, 0.001);
    Finger({80, 0}, false);
    EXPECT_EQ(clicks, 1);
    Step(20);
    EXPECT_EQ(button.face->LocalScale().x, 1);

    // None of these counts as a click: a release outside, a press that began outside, a release
    // after the group was locked, and a tap while it is locked.
    Finger({0, 0}, true);
    Finger({150, 0}, false);
    Finger({150, 0}, true);
    Finger({0, 0}, false);
    Finger({0, 0}, true);
    screen.Object().Add<CanvasGroup>().interactable = false;
    Finger({0, 0}, false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiControls, AButtonMayGoAwayUnderTheFinger) {
    Button& button = CountingButton(screen, {200, 200});
    button.OnClick.Add(&button, [&] { button.Object().SetActive(false); });
    Tap({});
    // The face is back at full size at once, with no further frame, so a button shown again later
    // does not look pressed.
    EXPECT_EQ(button.face->LocalScale().x, 1);

    button.Object().SetActive(true);
    Finger({}, true);
    button.Object().Destroy();
    // The destroyed button is gone before the finger lifts, so the release has to cope with a
    // press whose target no longer exists.
    Step();
    Finger({}, false);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiControls, ATargetThatThrowsCostsOnlyThatCallback) {
    struct Faulty : Button {
        void OnPress(Vec2) override { throw std::runtime_error("pressed"); }
    };
    BoxWith<Faulty>(screen, {200, 200}).OnClick.Add(&screen, [this] { ++clicks; });
    Tap({});
    // OnPress threw once, and the click that followed still arrived.
    ++faultsExpected;
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiControls, ADragScrollsInsteadOfClickingThenCoastsAndATouchCatchesIt) {
    ScrollView& view = List(30);
    Step();
    EXPECT_THAT(Row(view, 0), HasEdges(-200, 100, 200, 300));
    // A movement of 15 is small enough to remain a click, and the list does not move.
    Drag({0, 0}, {0, 15});
    Finger({0, 15}, false);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view.NormalizedPosition(), 1);

    Drag({0, -200}, {0, 224});
    // The finger travels 424 and the list 400, exactly two rows: the first 24 are used up before
    // scrolling starts.
    EXPECT_THAT(Row(view, 2), HasEdges(-200, 100, 200, 300));
    Finger({0, 224}, false);
    const float released = view.NormalizedPosition();
    Step(10);
    Tap({});
    const float caught = view.NormalizedPosition();
    // The list is 6000 high in a view of 600, so 0.02 of its range of 5400 is 108 units of
    // coasting. The tap that stops it must not count as a click.
    EXPECT_LT(caught, released - 0.02f);
    Step(10);
    EXPECT_EQ(view.NormalizedPosition(), caught);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiControls, ShortContentStaysAtTheTopAndSpringsBackThere) {
    ScrollView& view = List(1);
    Step();
    Drag({0, -200}, {0, 200});
    // At rest the top of the row is at 300, so the drag has pulled it more than 50 past its limit.
    EXPECT_GT(OnScreen(Row(view, 0).WorldBounds().max).y, 350);
    Finger({0, 200}, false);
    Step(90);
    EXPECT_THAT(Row(view, 0), HasEdges(-200, 100, 200, 300));
    EXPECT_EQ(view.NormalizedPosition(), 1);
}

TEST_F(UiControls, AListCanBePositionedBeforeItIsShownAndByWheelTweenOrItsContent) {
    screen.Object().SetActive(false);
    ScrollView& view = List(10);
    view.Object().SetLocalScale(0);
    // Row 5 has its middle 1100 below the top of the list and the view's middle is 300 down, so
    // the list must scroll by 800. This has to work while the screen is inactive and the view has
    // no scale.
    view.SetNormalizedPosition(view.PositionCentering(Row(view, 5)));
    view.Object().SetLocalScale(1);
    screen.Object().SetActive(true);
    Step();
    EXPECT_THAT(Row(view, 5), HasEdges(-200, -100, 200, 100));

    // Moving the content directly by one row must be accepted as a new scroll position, not
    // undone.
    view.content->SetAnchoredPosition(view.content->AnchoredPosition() + Vec2(0, 200));
    Step(2);
    EXPECT_THAT(Row(view, 6), HasEdges(-200, -100, 200, 100));

    Input::FeedWheel(-50);
    Step();
    // The wheel asks for more than is left, so the list stops with its last row at the bottom
    // edge.
    EXPECT_THAT(Row(view, 9), HasEdges(-200, -300, 200, -100));

    view.ScrollTo(1, 0.2f).Unscaled();
    Step(20);
    EXPECT_THAT(Row(view, 0), HasEdges(-200, 100, 200, 300));
}

TEST_F(UiControls, ASidewaysDragPassesAVerticalListForTheHorizontalOneAroundIt) {
    auto& pages = BoxWith<ScrollView>(screen, {400, 600});
    pages.horizontal = true;
    pages.content = Box(pages, {800, 600});
    ScrollView& list = List(10);
    list.Object().SetParent(pages.content->Object(), false);
    Step();
    EXPECT_THAT(*pages.content, HasEdges(-200, -300, 600, 300));

    Drag({150, 0}, {-74, 0});
    // Of the 224 units dragged, 24 go before scrolling starts; the other 200 are half of the 400
    // the pages can move.
    EXPECT_NEAR(pages.NormalizedPosition(), 0.5, 0.001);
    EXPECT_EQ(list.NormalizedPosition(), 1);
}

TEST_F(UiControls, ASliderFollowsTheFingerAndItsLimits) {
    auto& slider = BoxWith<Slider>(screen, {400, 40});
    slider.maxValue = 8;
    slider.fill = Box(slider, {1, 1});
    slider.handle = Box(slider, {60, 60});
    Tap({-100, 0});
    // The slider spans -200 to 200, so -100 is a quarter of the way: 2 of 8. A finger beyond the
    // end gives the maximum.
    EXPECT_NEAR(slider.Value(), 2, 0.001);
    Drag({0, 0}, {500, 300});
    EXPECT_EQ(slider.Value(), 8);

    slider.maxValue = 16;
    Finger({500, 300}, false);
    slider.SetValue(4);
    // Changing the limit without setting the value must still move the fill and handle on the next
    // frame: 4 of 8 is the middle.
    slider.maxValue = 8;
    Step();
    EXPECT_THAT(*slider.fill, HasEdges(-200, -20, 0, 20));
    EXPECT_THAT(*slider.handle, HasEdges(-30, -30, 30, 30));
}

TEST_F(UiControls, ATextFieldCountsCharactersKeepsKeysInOrderAndShowsTagsAsTyped) {
    auto& field = BoxWith<TextField>(screen, {400, 100});
    field.label = BoxWith<Text>(field, {400, 100});
    field.characterLimit = 7;
    std::vector<std::string> ended;
    field.OnEndEdit.Add(&field, [&](const std::string& value) { ended.push_back(value); });

    Input::FeedText("unheard");
    Step();
    Tap({});
    // The limit counts characters: "<b>Жу" is five of them but already 7 bytes in UTF-8, so a
    // limit in bytes would stop there. Two backspaces remove what was accepted beyond it, and the
    // next letter follows them.
    Input::FeedText("<b>Жу\n星星 too long");
    Input::FeedKey('\b');
    Input::FeedKey('\b');
    Input::FeedText("к");
    Step(4);
    EXPECT_EQ(field.label->PlainText(), "<b>Жук");

    Tap({0, 500});
    EXPECT_FALSE(field.IsEditing());
    EXPECT_THAT(ended, testing::ElementsAre("<b>Жук"));
}

}  // namespace
