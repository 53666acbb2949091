/*
 * Checks the driver that other tests play the game with: how it finds, refuses, scrolls to and
 * taps controls, what it measures, and what it keeps over a restart. The fixture launches the game
 * and adds a sheet of its own, whose buttons append their labels to one string. Comparing that
 * string shows which buttons were really pressed, and in what order.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>

#include "engine/net/http.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

using testing::HasSubstr;

namespace {

// Every box gets a UiRect, which callers rely on when they fetch it later, as the scrolling test
// does for its rows.
SceneObject& AddBox(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    SceneObject& box = parent.AddChild(name);
    UiRect& rect = box.Add<UiRect>();
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return box;
}

// The running game, under a sheet of controls that belong to the test.
class DriverTest : public testing::Test {
protected:
    DriverTest() {
        game.Launch();
        sheet = Canvas::CreateScreen("Sheet", SortingLayer{250}).Object();
    }

    // A button can be found by its object's name or by its label, so the two are given separately.
    // The label fills the whole button.
    Button& AddButton(SceneObject& parent, const std::string& name, const std::string& label, Vec2 position) {
        SceneObject& box = AddBox(parent, name, position, {300, 120});
        AddBox(box, "Label", {}, {300, 120}).Add<Text>().text = label;
        Button& button = box.Add<Button>();
        button.OnClick.Add(&button, [this, label] { clicks += label; });
        return button;
    }

    Driver game;
    Ref<SceneObject> sheet;
    std::string clicks;
};

TEST_F(DriverTest, TapsOnlyWhatAPlayerCould) {
    // The first twin lies exactly over this button, and being added later it takes the tap.
    AddButton(*sheet, "Under", "a", {0, 0});
    AddButton(*sheet, "Twin", "b", {0, 0});
    AddButton(*sheet, "Twin", "c", {0, 200});
    AddButton(*sheet, "Off", "d", {0, 400}).interactable = false;
    AddButton(*sheet, "Away", "e", {0, 600}).Object().SetActive(false);
    game.StepFrames();

    // A refusal must give its reason. The last name is only a part of "Twin", which must not be
    // enough to match.
    const std::pair<const char*, const char*> refusals[] = {
        {"Under", "covered by Sheet/Twin"}, {"Off", "disabled"}, {"Away", "hidden"}, {"win", "no such control"}};
    for (const auto& refusal : refusals) {
        EXPECT_THAT([&] { game.Tap(refusal.first); }, testing::ThrowsMessage<DriverError>(HasSubstr(refusal.second)));
    }
    // A bare path means the first of two equal names, an index counts from 1, and a label works as
    // well: b, c, b. The refused taps above must have added nothing.
    game.Tap("Sheet/Twin");
    game.Tap("Twin[2]");
    game.TapWhenReady("b");
    EXPECT_EQ(clicks, "bcb");
}

// The tour holds these against the least that a finger and an eye need.
TEST_F(DriverTest, MeasuresControlsAndTextsAsTheyAreDrawn) {
    Button& button = AddButton(*sheet, "Shrunk", "small", {0, 0});
    // The scale applies to the button and its label alike: 300 by 120 becomes 150 by 60, and a
    // font of 44 is drawn at 22.
    button.Object().SetLocalScale(0.5f);
    button.Object().FindChild("Label")->Get<Text>()->fontSize = 44;
    game.StepFrames();

    const std::vector<Screen::Control> controls = Screen::Controls();
    const auto control = std::ranges::find(controls, std::string("Sheet/Shrunk"), &Screen::Control::path);
    // Stops the test here, as the lines below would otherwise dereference the end of the list.
    ASSERT_NE(control, controls.end());
    EXPECT_NEAR(control->size.x, 150, 0.5f);
    EXPECT_NEAR(control->size.y, 60, 0.5f);
    const std::vector<Screen::Label> labels = Screen::Labels();
    const auto label = std::ranges::find(labels, std::string("small"), &Screen::Label::text);
    ASSERT_NE(label, labels.end());
    EXPECT_NEAR(label->fontSize, 22, 0.5f);
}

TEST_F(DriverTest, ScrollsAControlIntoView) {
    SceneObject& list = AddBox(*sheet, "List", {}, {600, 600});
    SceneObject& rows = AddBox(list, "Rows", {}, {600, 4000});
    list.Add<ClipRect>();
    list.Add<ScrollView>().content = rows.Get<UiRect>();
    // The row lies 1900 down a strip of 4000 of which the list shows 600, so it is clipped until
    // the driver scrolls.
    AddButton(rows, "Last", "last row", {0, -1900});
    game.StepFrames();

    EXPECT_FALSE(game.Shows("last row"));
    game.Tap("last row");
    EXPECT_EQ(clicks, "last row");
}

TEST_F(DriverTest, RemembersFaultsOverARestart) {
    Button& button = AddButton(*sheet, "Broken", "x", {});
    // The exception must end up among the faults and not come out of Tap, where it would fail the
    // test.
    button.OnClick.Add(&button, [] { throw std::runtime_error("on purpose"); });
    game.Tap("Broken");
    game.Restart();
    EXPECT_THAT(game.FaultLines(), testing::Contains(HasSubstr("on purpose")));
}

TEST_F(DriverTest, TheTimeServerIgnoresAWrongDeviceClock) {
    // A whole second, since an HTTP date carries no fraction and the comparison below is exact.
    const DateTime noon = DateTime::From({.year = 2027, .month = 3, .day = 9, .hour = 12});
    game.clock.SetTrueUtc(noon);
    game.clock.SetDeviceOffset(TimeSpan::FromDays(2));
    // The game's own clock follows the device, here to noon on the 11th, while the server's answer
    // must stay at noon on the 9th.
    EXPECT_EQ(DateTime::UtcNow(), noon.AddDays(2));

    std::string date;
    Http::Send({.method = "HEAD"}, sheet.Get(), [&](const HttpResponse& response) { date = response.Header("Date"); });
    // The answer is delivered while the game steps, so the date is still empty before this.
    game.StepFrames();
    EXPECT_EQ(DateTime::FromHttpText(date), noon);
}

}  // namespace
