/*
 * Turns debugger pages into a pop-up with a row of tabs and one scrolling list per page. Choosing
 * a tab activates its view, whose DebuggerPage then asks the page for its widgets and builds a row
 * for each. From there the rows work through the widgets' callbacks: values are read anew every
 * frame, and buttons call press with a text.
 */
#include "content/shell/debugger_overlay.h"

#include "content/widgets/kit.h"
#include "core/ui/ui_manager.h"

namespace {

using Kestrix::Pellory::Debugger::CustomDebugger;
using DebugScreen = Kestrix::Pellory::Debugger::Screen;
using Kind = DebugScreen::Widget::Kind;

constexpr float kRowWidth = 920;

class LiveValue : public Component {
public:
    // Called every frame without a check, so it must be set and should be cheap. AddValue makes no
    // label at all for a widget without a value.
    DebugScreen::ValueText read;

private:
    void LateUpdate() override { Get<Text>()->text = read(); }
};

class InputPlaceholder : public Component {
public:
    Ref<TextField> field;

private:
    // Disables the text and not the object, so that this component keeps updating and can bring
    // the hint back.
    void LateUpdate() override { Get<Text>()->SetEnabled(field->Value().empty() && !field->IsEditing()); }
};

void AddValue(SceneObject& row, const DebugScreen::Widget& widget, float width) {
    if (!widget.value) return;
    // The label is placed by its middle: a width of 420 gives x = -234, which leaves 24 units to
    // the row's right edge.
    auto value = Label(row, "Value", "", 36, Palette::Gold).Size(width, 70).At(Anchor::Right, -width / 2 - 24);
    value->align = Text::Align::Right;
    value.Add<LiveValue>().read = widget.value;
}

// Of the row's 920 units the field takes 0 to 320, the button 336 to 736 and the value 746 to 896.
// A change to one width has to move its neighbours.
void AddInput(SceneObject& row, const DebugScreen::Widget& widget) {
    auto field = TextInput(row, "Field").Size(320, 110).At(Anchor::Left, 160);
    LeftLabel(field, "Placeholder", widget.placeholder, 38, Palette::Edge.Scaled(1.6f))
        .Fill({36, 8, 100, 8})
        .Add<InputPlaceholder>()
        .field = field;
    OutlineButton(row, "Apply", widget.label)
        .Size(400, 110)
        .At(Anchor::Left, 536)
        .OnClick(*field, [field, press = widget.press] { press(field->Value()); });
    AddValue(row, widget, 150);
}

void AddWidget(SceneObject& list, const DebugScreen::Widget& widget) {
    auto row = Box(list, widget.label).Size(kRowWidth, widget.press ? 110 : 70);
    switch (widget.kind) {
        case Kind::Heading:
            LeftLabel(row, "Heading", widget.label, 40, Palette::Violet).Fill();
            Divider(row, kRowWidth).At(Anchor::Bottom);
            break;
        case Kind::Value:
            LeftLabel(row, "Name", widget.label, 36).Size(470, 70).At(Anchor::Left, 0);
            AddValue(row, widget, 420);
            break;
        case Kind::Input: AddInput(row, widget); break;
        case Kind::Button:
        case Kind::Toggle:
            // The callback keeps its own copy of press, because the widget belongs to a
            // DebugScreen that is gone once the list is built. There is no field here, so press
            // gets an empty text.
            OutlineButton(row, "Apply", widget.label).Fill().OnClick(*row, [press = widget.press] { press({}); });
            AddValue(row, widget, 120);
            break;
    }
}

// The list of one page, filled when it is shown.
class DebuggerPage : public Component {
public:
    std::shared_ptr<CustomDebugger> page;
    Ref<SceneObject> list;

private:
    void OnEnabled() override {
        // The first showing always builds the list. Later ones keep it, unless the page asks to be
        // set up again.
        if (isSetUp && !page->ReSetupScreenOnShown()) return;
        isSetUp = true;
        DebugScreen screen;
        page->SetupScreen(screen);

        // Hidden first, so that the old rows take no room beside the new ones even if they outlive
        // this call.
        for (SceneObject* old : list->Children()) old->SetActive(false);
        list->DestroyChildren();
        // Refers to the local screen, so it may only run within this call, as it does through
        // Instantiate.
        auto buildWidgets = [&](SceneObject& object) {
            AsBox(object).Size(kRowWidth, 0);
            auto& column = object.Add<LinearLayout>();
            column.direction = LinearLayout::Direction::Column;
            column.spacing = 16;
            column.fitHeight = true;
            for (const auto& widget : screen.Widgets()) AddWidget(object, widget);
        };
        SceneObject& widgets = Instantiate({"Widgets", buildWidgets}, list);
        // Made after the canvas gave its buttons their sound.
        for (const Ref<Button>& button : widgets.GetAllInChildren<Button>())
            button->OnClick.Add(this, UIManager::PlayClickFeedback);
    }

    bool isSetUp = false;
};

}  // namespace

SceneObject& BuildDebuggerOverlay(SceneObject& parent, DebuggerPages pages) {
    // Pages with the same order index keep the order in which they were passed.
    std::ranges::stable_sort(pages, {}, &CustomDebugger::GetOrderIndex);
    auto popUp = PopUp(parent, "Debugger", "DEBUGGER", {1020, 2100}, Palette::Violet);
    auto tabRow = Row(*popUp.body, "Tabs", 10).Size(kRowWidth, 110).At(Anchor::Top, 0, -60);

    std::vector<ButtonWidget> tabs;
    std::vector<Ref<SceneObject>> views;
    for (const auto& page : pages) {
        tabs.push_back(Tab(tabRow, page->GetTitle(), page->GetTitle(), Palette::Violet).Flexible());
        auto view = ScrollList(*popUp.body, "Page").Fill({.top = 130});
        auto& shown = view.Add<DebuggerPage>();
        shown.page = page;
        shown.list = view.content;
        views.push_back(view);
    }

    // Holds copies of both vectors, since the tabs call it long after this function has returned.
    // A tab and its view share an index.
    auto select = [tabs, views](int chosen) {
        for (int index = 0; index < Count(tabs); ++index) {
            tabs[index].selected->SetActive(index == chosen);
            views[index]->SetActive(index == chosen);
        }
    };
    for (int index = 0; index < Count(tabs); ++index) tabs[index].OnClick(*popUp, [select, index] { select(index); });
    // Leaves only the first view active, so the other pages are not set up until their tabs are
    // chosen. Without pages it does nothing.
    select(0);
    return popUp;
}
