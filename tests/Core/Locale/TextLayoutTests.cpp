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

TEST_F(TextLayouts, ATextShrinksToFitButNotBelowItsLeastSize) {
    const TextLayout shrunk = Arrange("あいうえお", {.Size = 40, .MinSize = 10, .Wrap = true}, {100, 30});
    EXPECT_TRUE(shrunk.Fits);
    EXPECT_NEAR(shrunk.FontSize, 20.0f, 1.0f);

    const TextLayout tooLong = Arrange("あいうえお", {.Size = 40, .MinSize = 30}, {100, 30});
    EXPECT_FALSE(tooLong.Fits);
    EXPECT_EQ(tooLong.FontSize, 30.0f);
}

TEST_F(TextLayouts, MarkupColoursItsSpanAndWhatIsMalformedStaysText) {
    const TextLayout layout = Arrange("a<color=#ff0000>b</color>c<d\xFF", {}, {1000, 100});
    ASSERT_EQ(layout.Symbols.size(), 6u);
    EXPECT_EQ(layout.Symbols[1].Tint, Color::Hex(0xFF0000));
    EXPECT_EQ(layout.Symbols[2].Tint, std::nullopt);
}

} // namespace
} // namespace Ember
