#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class Text;

namespace Kestrix::Distribution {

// Keeps the Text on its object in the player's language.
class TextTranslator : public Component {
public:
    bool _atStart = true;
    bool _onEnable = false;

    virtual void Translate(std::string_view language = {}) = 0;
    void UpdateRightToLeft();

protected:
    void OnStarted() override;
    void OnEnabled() override;
};

class Translator : public TextTranslator {
public:
    std::string key;

    void Translate(std::string_view language = {}) override;
};

// Puts the translations of `keys` into the placeholders {0}, {1}, ... of a fixed text.
class FormattedTranslator : public TextTranslator {
public:
    std::vector<std::string> keys;

    void SetFormattedString(std::string value) { _formatedString = std::move(value); }
    void Translate(std::string_view language = {}) override;

private:
    std::string _formatedString;
};

}  // namespace Kestrix::Distribution

using Kestrix::Distribution::FormattedTranslator;
using Kestrix::Distribution::Translator;
