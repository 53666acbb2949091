/*
 * Turns each call on a Screen into one Widget appended to its list, so the order of calls is the
 * order on the page. Changing texts and presses are stored as functions, to be called later by
 * whoever shows the page.
 */
#include "publisher_sdk/debugger/custom_debugger.h"

#include <memory>

namespace Kestrix::Pellory::Debugger {

using Kind = Screen::Widget::Kind;

void Screen::Label(std::string text) {
    widgets.push_back({Kind::Heading, std::move(text), {}, {}, {}});
}

void Screen::Label(std::string text, std::string value) {
    // The text is captured by value, so it stays as it was at setup however often it is read.
    Label(std::move(text), [value] { return value; });
}

void Screen::Label(std::string text, ValueText refreshFunc) {
    widgets.push_back({Kind::Value, std::move(text), std::move(refreshFunc), {}, {}});
}

void Screen::Button(std::string label, std::function<void()> callback) {
    widgets.push_back({Kind::Button, std::move(label), {}, {}, [callback](const std::string&) { callback(); }});
}

void Screen::ButtonWithInput(std::string label, std::string placeholderText,
                             std::function<void(const std::string&)> callback, ValueText refreshFunc) {
    widgets.push_back(
        {Kind::Input, std::move(label), std::move(refreshFunc), std::move(placeholderText), std::move(callback)});
}

void Screen::Toggle(std::string label, bool value, std::function<void(bool)> callback,
                    std::function<bool()> refreshFunc) {
    // Both closures below, and the copies that std::function makes of them, must see one state,
    // hence the shared pointer.
    auto lastSet = std::make_shared<bool>(value);
    auto isOn = [=] { return refreshFunc ? refreshFunc() : *lastSet; };
    // Negates the current state, not the starting one: from false and without a `refreshFunc`, a
    // press stores true, calls `callback(true)`, and the text becomes "On".
    auto flip = [=](const std::string&) { callback(*lastSet = !isOn()); };
    widgets.push_back({Kind::Toggle, std::move(label), [isOn] { return isOn() ? "On" : "Off"; }, {}, flip});
}

}  // namespace Kestrix::Pellory::Debugger
