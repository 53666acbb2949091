/*
 * A page is a CustomDebugger whose SetupScreen fills a Screen with widgets. The widgets are plain
 * data with functions inside, so a page need not know how they are drawn.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Kestrix::Pellory::Debugger {

// The widgets of one page of the debugger, in order.
class Screen {
public:
    using ValueText = std::function<std::string()>;

    struct Widget {
        enum class Kind { Heading, Value, Button, Input, Toggle };

        Kind kind = Kind::Heading;
        std::string label;
        ValueText value;  // read again while the page is shown
        std::string placeholder;
        // Empty for Heading and Value, and calling an empty std::function throws. Button and
        // Toggle ignore the entered text.
        std::function<void(const std::string& enteredText)> press;
    };

    void Label(std::string text);
    void Label(std::string text, std::string value);
    void Label(std::string text, ValueText refreshFunc);
    void Button(std::string label, std::function<void()> callback);
    void ButtonWithInput(std::string label, std::string placeholderText,
                         std::function<void(const std::string&)> callback, ValueText refreshFunc);
    // Without `refreshFunc` the toggle remembers its own last state, starting from `value`; with
    // it, the state is asked for at each read and press.
    void Toggle(std::string label, bool value, std::function<void(bool)> callback,
                std::function<bool()> refreshFunc = {});

    const std::vector<Widget>& Widgets() const { return widgets; }

private:
    std::vector<Widget> widgets;
};

// A page of the debugger overlay.
class CustomDebugger {
public:
    virtual ~CustomDebugger() = default;

    virtual bool ReSetupScreenOnShown() const { return false; }
    virtual std::string GetTitle() const = 0;
    virtual int GetOrderIndex() const = 0;
    // The callbacks added here may capture the page itself, which must then outlive them.
    virtual void SetupScreen(Screen& screen) = 0;
};

}  // namespace Kestrix::Pellory::Debugger
