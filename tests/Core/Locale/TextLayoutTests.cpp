#include "Engine/Text/Font.h"
#include "Engine/Text/FontRegistry.h"
#include "Engine/Text/ShapedText.h"
#include "Support/TestContent.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

/// Lays texts out in the fonts that the game ships.
class TextLayouts : public testing::Test {
protected:
    TextLayouts() {
        fonts.SetBuiltInFonts({std::make_shared<Font>("bold", TestContent({}).Folder() / "fonts/text_bold.otf")});
    }

    TextLayout Arrange(std::string_view text, const TextStyle& style, Vec2 size) {
        return ShapedText(text, style, fonts).Arrange({{}, size});
    }

    FontRegistry fonts;
};

TEST_F(TextLayouts, LinesBreakBetweenWordsAndNeverBeforeAClosingMark) {
    // The lines are three ems wide, which is three Japanese characters. A Japanese word stays whole where the line has
    // a place between words (after kana, before a kanji), and breaks where it has none.
    const std::vector<std::pair<std::string, std::vector<int>>> glyphsPerLine{
        {"one two", {3, 3}},    {"a\nb c", {1, 2}},     {"あいうえお", {3, 2}}, {"あいう。え", {2, 3}},
        {"あい「うえ", {2, 3}}, {"重い一撃で", {2, 3}}, {"一撃必殺", {3, 1}}};
    for (const auto& [text, expected] : glyphsPerLine) {
        std::map<float, int, std::greater<>> lines;
        for (const PlacedSymbol& symbol : Arrange(text, {.Size = 10, .Wrap = true}, {30, 100}).Symbols)
            ++lines[symbol.Pen.y];
        std::vector<int> counts;
        counts.reserve(lines.size());
        for (const auto& [baseline, count] : lines)
            counts.push_back(count);
        EXPECT_EQ(counts, expected) << text;
    }
}

TEST_F(TextLayouts, AHyphenEndsALineOnlyBeforeAnEndingOfFiveLettersOrMore) {
    // Each box is as wide as the text up to its hyphen: a short ending, as a Portuguese pronoun, takes its word down
    // with it, and a longer one goes down alone.
    struct Case {
        std::string Before, After;
        std::vector<int> GlyphsPerLine;
    };
    for (const auto& [before, after, expected] :
         {Case{"para fundi-", "los", {4, 9}}, Case{"para todos dá-", "lhes", {9, 7}},
          Case{"para well-", "known", {9, 5}}}) {
        const TextStyle style{.Size = 10, .Wrap = true};
        const float width = ShapedText(before, style, fonts).Measure(1000).x + 0.5f;
        std::map<float, int, std::greater<>> lines;
        for (const PlacedSymbol& symbol : Arrange(before + after, style, {width, 100}).Symbols)
            ++lines[symbol.Pen.y];
        std::vector<int> counts;
        for (const auto& [baseline, count] : lines)
            counts.push_back(count);
        EXPECT_EQ(counts, expected) << before << after;
    }
}

TEST_F(TextLayouts, ATextShrinksToFitButNotBelowItsLeastSize) {
    const TextLayout shrunk = Arrange("あいうえお", {.Size = 40, .MinSize = 10, .Wrap = true}, {100, 30});
    EXPECT_TRUE(shrunk.Fits);
    EXPECT_NEAR(shrunk.FontSize, 20.0f, 1.0f);

    const TextLayout tooLong = Arrange("あいうえお", {.Size = 40, .MinSize = 30}, {100, 30});
    EXPECT_FALSE(tooLong.Fits);
    EXPECT_EQ(tooLong.FontSize, 30.0f);
}

TEST_F(TextLayouts, AWrapThatKeepsWordsWholeShrinksALongWordOnOneLine) {
    TextStyle keeping{.Size = 10, .MinSize = 4, .Wrap = true, .WrapWithinWords = false};
    const TextLayout word = Arrange("プライバシーポリシー", keeping, {60, 30});
    EXPECT_EQ(word.LineCount, 1);
    EXPECT_TRUE(word.Fits);
    EXPECT_NEAR(word.FontSize, 6.0f, 0.3f);
    const TextLayout words = Arrange("ab cd ef", keeping, {30, 30});
    EXPECT_EQ(words.LineCount, 2);
    EXPECT_EQ(words.FontSize, 10.0f);

    // A text that may break anywhere takes two lines at its full size.
    keeping.WrapWithinWords = true;
    const TextLayout broken = Arrange("プライバシーポリシー", keeping, {60, 30});
    EXPECT_EQ(broken.LineCount, 2);
    EXPECT_EQ(broken.FontSize, 10.0f);
}

// A zero-width space marks a place between two words that no blank parts: a wrap that keeps words whole breaks there
// at the full size, and on one line the mark takes no room and draws nothing.
TEST_F(TextLayouts, AMarkedBreakPartsAKatakanaCompoundAndTakesNoRoom) {
    const TextStyle keeping{.Size = 10, .MinSize = 4, .Wrap = true, .WrapWithinWords = false};
    const TextLayout broken = Arrange("プライバシー\u200Bポリシー", keeping, {60, 30});
    EXPECT_EQ(broken.LineCount, 2);
    EXPECT_EQ(broken.FontSize, 10.0f);
    EXPECT_TRUE(broken.Fits);
    EXPECT_EQ(broken.Symbols.size(), 10u);

    const TextLayout whole = Arrange("プライバシーポリシー", keeping, {200, 30});
    const TextLayout marked = Arrange("プライバシー\u200Bポリシー", keeping, {200, 30});
    EXPECT_EQ(marked.LineCount, 1);
    EXPECT_EQ(marked.Symbols.size(), whole.Symbols.size());
    EXPECT_EQ(marked.End, whole.End);
}

TEST_F(TextLayouts, ALargestSizeHoldsATextThatWouldFitLarger) {
    const ShapedText text("あい", {.Size = 40, .MinSize = 10}, fonts);
    EXPECT_EQ(text.FittingSize({{}, {200, 60}}), 40.0f);
    EXPECT_EQ(text.Arrange({{}, {200, 60}}, 25).FontSize, 25.0f);
    EXPECT_NEAR(text.Arrange({{}, {40, 60}}, 25).FontSize, 20.0f, 1.0f); // shrinks on from there
}

TEST_F(TextLayouts, MarkupColoursItsSpanAndWhatIsMalformedStaysText) {
    const TextLayout layout = Arrange("a<color=#ff0000>b</color>c<d\xFF", {}, {1000, 100});
    ASSERT_EQ(layout.Symbols.size(), 6u);
    EXPECT_EQ(layout.Symbols[1].Tint, Color::Hex(0xFF0000));
    EXPECT_EQ(layout.Symbols[2].Tint, std::nullopt);
}

} // namespace
} // namespace Ember
