/*
 * Checks how text is broken into lines, shrunk, coloured and drawn, mostly by looking at the
 * letters that reach the draw list. Label makes a text in a box of a given size, Drawn returns its
 * letters in order, and LettersPerLine turns their heights into a count per line. Spaces and tags
 * give no letters, so they are missing from the counts.
 */
#include "engine/ui/text.h"

#include "engine/ui/ui_fixture.h"

namespace {

class UiText : public UiFixture {
protected:
    Text& Label(std::string content, Vec2 size = {1000, 1000}) {
        auto& text = BoxWith<Text>(screen, size);
        text.text = std::move(content);
        return text;
    }

    // How many letters are drawn on each line.
    static std::vector<int> LettersPerLine(Text& text) {
        std::vector<int> counts;
        // The huge start value makes the first letter open a line, so the count has an entry
        // before it is raised.
        float lineY = 1e6;
        for (const DrawRecord::Item& letter : Drawn(text)) {
            // Letters of one line differ a little in the height of their middles, so a new line
            // begins only after a drop of more than 25.
            if (letter.bounds.Center().y < lineY - 25) {
                counts.push_back(0);
                lineY = letter.bounds.Center().y;
            }
            ++counts.back();
        }
        return counts;
    }
};

TEST_F(UiText, WrapsAtSpacesAndBetweenIdeographsLeavingNoIdeographAlone) {
    // Words move whole to the next line and are split only when longer than a line, and a no-break
    // space holds its two sides together. Four ideographs fit, but five are broken 3 and 2 so that
    // none stands alone, and a full stop takes the ideograph before it along instead of starting a
    // line. A single Latin letter may stand alone.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"HH HH HHHH", {4, 4}},     {"H<br>H\nH", {1, 1, 1}},   {"HHH HH\u00A0H", {3, 3}},
        {"选择一张技能卡", {4, 3}}, {"选择一张。技能", {3, 4}}, {"스킬 카드를", {2, 3}},
        {"HHHHHHHH", {5, 3}},       {"选择一张技", {3, 2}},     {"HHHHH H", {5, 1}},
    };
    for (const auto& [content, lines] : cases) EXPECT_EQ(LettersPerLine(Label(content, {165, 400})), lines) << content;
    // A zero-width space marks the break between the parts of a compound written without spaces.
    EXPECT_EQ(LettersPerLine(Label("ゴールドマグネット", {250, 400})), (std::vector{6, 3}));
    EXPECT_EQ(LettersPerLine(Label("ゴールド\u200Bマグネット", {250, 400})), (std::vector{4, 5}));
}

TEST_F(UiText, ShrinksJustEnoughAndOverflowsOnlyBelowItsMinimum) {
    Text& text = Label("CONTINUE", {1000, 40});
    EXPECT_FALSE(text.Overflows());
    RectOf(text).SetSize({text.PreferredSize().x * 0.75f, 40});
    EXPECT_TRUE(text.Overflows());

    text.minFontSize = 20;
    EXPECT_FALSE(text.Overflows());
    // Three quarters of the width need three quarters of the font size: 40 becomes 30.
    EXPECT_NEAR(text.FittedFontSize(), 30, 0.3);
    // The extra height would allow a second line, but the single word must still be shrunk.
    RectOf(text).SetSize({RectOf(text).Size().x, 200});
    EXPECT_EQ(text.LineCount(), 1) << "a word shrinks before it is split";

    text.wrap = false;
    text.text = "CONTINUE THE RUN";
    EXPECT_TRUE(text.Overflows());
    // Even the smallest allowed size is too wide for one line, so the font stops there and the
    // overflow is reported.
    EXPECT_EQ(text.FittedFontSize(), 20);
}

TEST_F(UiText, InTheWorldItShrinksToItsWidthAroundItsObjectButNotBelowItsMinimum) {
    Text& number = SceneObject::Create("Number").Add<Text>();
    number.text = "888888";
    number.fontSize = 0.5f;
    number.maxWidth = 1;
    auto letters = Drawn(number);
    // A text without a rectangle is centred on its object, so a width of 1 reaches half a unit to
    // either side.
    EXPECT_NEAR(letters.front().bounds.min.x, OnScreen({-0.5f, 0}).x, 4);
    EXPECT_NEAR(letters.back().bounds.max.x, OnScreen({0.5f, 0}).x, 4);

    // Halving the room would take it below its minimum: it keeps that size, centred, and runs over its width.
    const float fitted = number.FittedFontSize();
    number.minFontSize = fitted * 0.75f;
    number.maxWidth = 0.5f;
    EXPECT_NEAR(number.FittedFontSize(), fitted * 0.75f, 1e-4);
    EXPECT_FALSE(number.Overflows());
    letters = Drawn(number);
    // At 0.75 of the size that filled a width of 1, the text is 0.75 wide and reaches 0.375 to
    // either side.
    EXPECT_NEAR(letters.front().bounds.min.x, OnScreen({-0.375f, 0}).x, 4);
    EXPECT_NEAR(letters.back().bounds.max.x, OnScreen({0.375f, 0}).x, 4);

    number.maxWidth = 0.9f;
    EXPECT_NEAR(number.FittedFontSize(), fitted * 0.9f, fitted * 0.02f) << "above its minimum it still fits its width";
}

TEST_F(UiText, ReadsItsOwnTagsAndShowsAnyOthers) {
    Text& text = Label("H<color=red>H<color=#00FF00><size=50%>H</size></color><b><size=80>H</b>");
    text.color.a = 0.5f;
    const auto letters = Drawn(text);
    ASSERT_EQ(letters.size(), 4u);
    // The alpha comes from the text's own colour and also applies to colours set by tags.
    EXPECT_EQ(letters[0].color, kWhite.WithAlpha(0.5f));
    EXPECT_EQ(letters[2].color, (Color{0, 1, 0, 0.5f}));
    // Closing the inner colour brings back the red around it, not the text's own colour.
    EXPECT_EQ(letters[3].color, Color::Parse("red")->WithAlpha(0.5f));
    EXPECT_NEAR(letters[2].bounds.Size().y / letters[0].bounds.Size().y, 0.5, 0.1);
    // A size without a percent sign is absolute: 80 is twice the normal size of 40.
    EXPECT_NEAR(letters[3].bounds.Size().y / letters[0].bounds.Size().y, 2, 0.2);

    // A known tag disappears even when it closes nothing, while an unknown tag or a size that
    // cannot be read stays as text.
    EXPECT_EQ(Label("1 < 2 <b>></color> <size=x><tag><").PlainText(), "1 < 2 > <size=x><tag><");
    // A character cut short gives one replacement character and does not swallow the z after it.
    EXPECT_EQ(Label("a\xE6\x98z\xFF").PlainText(), "a\uFFFDz\uFFFD");
}

TEST_F(UiText, CapitalsAreCentredAndRasterisedForTheirSizeOnScreen) {
    Text& text = Label("H", {200, 100});
    for (float scale : {0.5f, 1.0f, 3.0f}) {
        text.Object().SetLocalScale(scale);
        const DrawRecord::Item letter = Drawn(text).at(0);
        EXPECT_NEAR(letter.bounds.Center().y, 0, 0.6);
        // The ratio must hold from scale 0.5 to 3. One bitmap stretched to fit would be off by a
        // factor of six between them.
        EXPECT_NEAR(letter.bitmapHeight / letter.bounds.Size().y, 1.4, 0.3);
    }
}

TEST_F(UiText, HasGlyphsForEveryScriptOfTheGame) {
    for (const char* sample :
         {"Größe çãñ œ İığş ×–…€", "Щит ёж Її", "升级 飛機，", "スキルを選択", "업그레이드 획득"}) {
        for (bool bold : {true, false}) {
            Text& text = Label(sample);
            text.bold = bold;
            EXPECT_FALSE(text.HasMissingGlyphs()) << sample;
        }
    }
    // Without a case that must fail, the checks above would also pass if missing glyphs were not
    // noticed.
    EXPECT_TRUE(Label("\U0001F680").HasMissingGlyphs());
}

}  // namespace
