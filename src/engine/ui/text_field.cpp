/*
 * Holds a typed string and mirrors it, with the caret, into a label. Keys, deletions and outside
 * calls go through SetValue, which filters and cuts the text before listeners hear of it. Keys are
 * read from a tap until EndEditing.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/utf8.h"

void TextField::SetValue(std::string newValue) {
    std::u32string characters = Utf8::Decode(newValue);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == 0x7F; });
    // The limit counts characters, not bytes; zero or less means no limit.
    if (characterLimit > 0 && Count(characters) > characterLimit) characters.resize(characterLimit);
    newValue = Utf8::Encode(characters);

    const bool changed = std::exchange(value, newValue) != newValue;
    Show();
    if (changed) OnValueChanged(newValue);
}

void TextField::OnTap() {
    editing = true;
    Device::Current().SetTextEntry(true);
    Show();
}

void TextField::OnEnabled() {
    Show();
}

void TextField::OnDisabled() {
    if (editing) EndEditing();
}

void TextField::Update() {
    if (!editing) return;
    Type();
    const bool tappedElsewhere = Input::Pressed() && UiSystem::TargetAt(Input::ScreenPosition()).Get() != this;
    // A listener run by Type may have disabled the field and so ended the editing; checking again
    // keeps OnEndEdit from firing twice.
    if (editing && (tappedElsewhere || Input::KeyPressed('\n') || Input::KeyPressed('\x1b'))) EndEditing();
}

void TextField::Type() {
    if (!Input::TypedText().empty()) SetValue(value + Input::TypedText());
    if (Input::KeyPressed('\b') && !value.empty()) {
        std::u32string characters = Utf8::Decode(value);
        // Decoding first removes a whole character, where dropping one byte would split "é".
        characters.pop_back();
        SetValue(Utf8::Encode(characters));
    }
}

void TextField::EndEditing() {
    editing = false;
    Device::Current().SetTextEntry(false);
    Show();
    OnEndEdit(std::string(value));
}

void TextField::Show() {
    if (!label) return;
    label->text = value;
    label->richText = label->wrap = false;
    label->showCaret = editing;
}
