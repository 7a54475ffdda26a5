/*
 * Reads a text from front to back and cuts it into spans at its tags. Open colors and sizes lie on
 * two separate stacks whose tops give each new span its look, so the two kinds of tag may overlap
 * freely. Parse moves its result out, so one parser serves one text.
 */
#include "Engine/Text/Markup.h"

#include <charconv>

namespace Ember {
namespace {

class MarkupParser {
public:
    std::vector<TextSpan> Parse(std::string_view text) {
        StartSpan();
        while (!text.empty()) {
            const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
                // Text after a tag needs a fresh span, also after a sprite, whose span must hold
                // no text.
                StartSpan();
                text.remove_prefix(close + 1);
            } else {
                // After a failed tag only the "<" becomes text, so a tag further on is still
                // found: in "<b<size=50%>" the size applies after "<b".
                _spans.back().Text += text.front();
                text.remove_prefix(1);
            }
        }
        std::erase_if(_spans, [](const TextSpan& span) { return span.Text.empty() && span.SpriteName.empty(); });
        return std::move(_spans);
    }

private:
    void StartSpan() { _spans.push_back({.Tint = _tints.back(), .Scale = _scales.back()}); }

    bool ApplyTag(std::string_view tag) {
        if (tag == "/color")
            return Close(_tints);
        if (tag == "/size")
            return Close(_scales);

        const std::size_t equals = tag.find('=');
        if (equals == std::string_view::npos)
            return false;
        const std::string_view name = tag.substr(0, equals), value = tag.substr(equals + 1);
        if (name == "color")
            return OpenColor(value);
        if (name == "size")
            return OpenSize(value);
        if (name != "sprite")
            return false;
        StartSpan();
        _spans.back().SpriteName = value;
        return true;
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = Color::Parse(value);
        if (color)
            _tints.push_back(color);
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        int percent = 0;
        const char* last = value.data() + value.size();
        const char* rest = std::from_chars(value.data(), last, percent).ptr;
        // A failed or overflowing number leaves percent at 0, so it is refused here along with
        // "0%", "-20%" and a bare "80".
        if (percent <= 0 || std::string_view(rest, last) != "%")
            return false;
        // Sizes replace each other instead of multiplying: 50% inside 150% gives 0.5.
        _scales.push_back(static_cast<float>(percent) / 100.0f);
        return true;
    }

    static bool Close(auto& stack) {
        // The bottom entry is the default look and stays, since StartSpan reads the top unchecked.
        // A surplus closing tag is swallowed without effect.
        if (stack.size() > 1)
            stack.pop_back();
        return true;
    }

    std::vector<TextSpan> _spans;
    std::vector<std::optional<Color>> _tints{std::nullopt};
    std::vector<float> _scales{1.0f};
};

} // namespace

std::vector<TextSpan> ParseMarkup(std::string_view text) {
    return MarkupParser().Parse(text);
}

} // namespace Ember
