/*
 * Translates on start, on enable or both, as two flags choose, and writes the result into the Text
 * on the same object.
 */
#include "core/localization/translator.h"

#include "core/localization/localization.h"
#include "engine/ui/text.h"

namespace Kestrix::Distribution {

void TextTranslator::OnStarted() {
    if (_atStart) Translate();
}

void TextTranslator::OnEnabled() {
    if (_onEnable) Translate();
}

void TextTranslator::UpdateRightToLeft() {
    Text& text = *Get<Text>();
    text.rightToLeft = Localization::IsRightToLeftLanguage();
    text.align = text.rightToLeft ? Text::Align::Right : Text::Align::Left;
}

void Translator::Translate(std::string_view language) {
    Get<Text>()->text = Localization::GetTranslation(key, language);
}

void FormattedTranslator::Translate(std::string_view language) {
    std::vector<std::string> texts;
    // The order of the keys sets the numbers: {1} takes the second key's translation, and a number
    // beyond the keys makes FillPlaceholders throw.
    for (const std::string& key : keys) texts.push_back(Localization::GetTranslation(key, language));
    Get<Text>()->text = FillPlaceholders(_formatedString, texts);
}

}  // namespace Kestrix::Distribution
