#pragma once

#include <string>

#include "engine/ui/pointer_target.h"

class Text;

// One line of text entry. A tap starts editing; the enter key or a tap elsewhere ends it. Tags are shown as typed.
class TextField : public PointerTarget {
public:
    Ref<Text> label;
    int characterLimit = 16;
    Signal<const std::string&> OnValueChanged;
    Signal<const std::string&> OnEndEdit;

    const std::string& Value() const { return value; }
    void SetValue(std::string newValue);
    bool IsEditing() const { return editing; }

    void OnTap() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Update() override;
    void Type();
    void EndEditing();
    void Show();

    std::string value;
    bool editing = false;
};
