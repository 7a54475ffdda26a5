/*
 * Reads JSON text and MessagePack bytes into JsonValue trees, and packs or quotes values on the
 * way out. Both readers go through Parse, where the library's parser sends events to a Builder
 * that keeps a stack of open containers. Packing first copies the tree into the library's own
 * document, recursing once per level.
 */
#include "Engine/Data/JsonSyntax.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Ember::JsonSyntax {
namespace {

using Document = nlohmann::ordered_json;

/// Builds a JsonValue from the parser's events, and stops the parser at the depth limit.
class Builder final : public Document::json_sax_t {
public:
    JsonValue Take() { return std::move(_root); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // Whole numbers beyond the signed range become reals: 9223372036854775807 stays an
        // integer, 9223372036854775808 turns into a double.
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    // A JsonValue has no binary kind, so packed bytes become a string and are packed again as
    // text.
    bool binary(Document::binary_t& value) override { return Add(std::string(value.begin(), value.end())); }

    bool start_object(std::size_t) override { return Open(true); }
    bool key(std::string& name) override {
        // The null holds the place until Add fills it with the value that follows. A repeated key
        // gets a second member.
        _open.back().Members.emplace_back(std::move(name), nullptr);
        return true;
    }
    // Close runs before Add, so the finished object lands in its parent and not in itself.
    bool end_object() override { return Add(Close().Members); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Add(Close().Items); }

    bool parse_error(std::size_t, const std::string&, const Document::exception& error) override {
        const std::string message = error.what(); // "[library code] what is wrong and where"
        // Without a space, find gives npos, and npos + 1 wraps to 0, which keeps the whole
        // message.
        throw JsonError(message.substr(message.find(' ') + 1));
    }

private:
    struct Container {
        bool IsObject = false;
        JsonValue::Object Members;
        JsonValue::Array Items;
    };

    bool Open(bool isObject) {
        if (_open.size() == JsonValue::MaxDepth)
            throw JsonError("the document is nested too deeply");
        _open.emplace_back().IsObject = isObject;
        return true;
    }

    Container Close() {
        Container closed = std::move(_open.back());
        _open.pop_back();
        return closed;
    }

    // For {"a":[1]}, 1 goes into the open array, the closed array replaces the null under "a", and
    // the closed object finds the stack empty and becomes the root.
    bool Add(JsonValue value) {
        if (_open.empty())
            _root = std::move(value);
        else if (_open.back().IsObject)
            _open.back().Members.back().second = std::move(value);
        else
            _open.back().Items.push_back(std::move(value));
        return true;
    }

    std::vector<Container> _open;
    JsonValue _root;
};

JsonValue Parse(std::string_view input, Document::input_format_t format) {
    Builder builder;
    // Strict refuses anything after the first value. The result needs no check, as the handlers
    // return true or throw.
    Document::sax_parse(input.begin(), input.end(), &builder, format, /*strict*/ true, /*ignore comments*/ true);
    return builder.Take();
}

Document ToDocument(const JsonValue& value) {
    if (value.IsObject()) {
        Document object = Document::object();
        for (const auto& [key, member] : value.AsObject())
            object[key] = ToDocument(member);
        return object;
    }
    if (value.IsArray()) {
        Document array = Document::array();
        for (const JsonValue& item : value.AsArray())
            array.push_back(ToDocument(item));
        return array;
    }
    if (value.IsString())
        return value.AsString();
    // This must precede IsNumber, which is also true for integers and would turn 5 into 5.0.
    if (value.IsInteger())
        return value.AsInteger();
    if (value.IsNumber())
        return value.AsNumber();
    if (value.IsBool())
        return value.AsBool();
    return nullptr;
}

} // namespace

JsonValue ParseText(std::string_view text) {
    return Parse(text, Document::input_format_t::json);
}

JsonValue ParsePacked(std::string_view bytes) {
    return Parse(bytes, Document::input_format_t::msgpack);
}

std::string Pack(const JsonValue& value) {
    std::string bytes;
    Document::to_msgpack(ToDocument(value), bytes);
    return bytes;
}

void AppendQuoted(std::string& out, const std::string& text) {
    // Printable ASCII without quotes or backslashes needs no escapes and skips the library.
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(text, isPlain))
        out.append(1, '"').append(text).append(1, '"');
    else
        out += Document(text).dump(-1, ' ', false, Document::error_handler_t::replace);
}

} // namespace Ember::JsonSyntax
