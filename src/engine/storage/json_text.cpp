// Reading and writing JSON text. This is the only file that pays for the parser's header.
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/storage/json.h"

using Document = nlohmann::ordered_json;

// Translates between the parser's tree and Json by recursion, filling Json's private fields as its
// friend.
class JsonConverter {
public:
    // `source` is empty where nobody will ask for places.
    static Json Read(const Document& node, const std::string& source, const std::string& path) {
        Json value = ReadScalar(node);
        // The path grows on the way down: "planes", then "planes[2]", then "planes[2].speed". The
        // root has none and is known by its source alone.
        if (!source.empty()) value.place = path.empty() ? source : source + ": " + path;
        if (node.is_array()) {
            value.type = Json::Type::Array;
            for (const Document& item : node) {
                value.items.push_back(Read(item, source, fmt::format("{}[{}]", path, value.items.size())));
            }
        } else if (node.is_object()) {
            value.type = Json::Type::Object;
            for (const auto& [key, member] : node.items()) {
                value.members.emplace_back(key, Read(member, source, path.empty() ? key : path + '.' + key));
            }
        }
        return value;
    }

    static Document Write(const Json& value) {
        switch (value.type) {
            case Json::Type::Bool: return value.integer != 0;
            case Json::Type::Integer: return value.integer;
            case Json::Type::Real: return value.real;
            case Json::Type::String: return value.text;
            case Json::Type::Array: {
                Document array = Document::array();
                for (const Json& item : value.items) array.push_back(Write(item));
                return array;
            }
            case Json::Type::Object: {
                Document object = Document::object();
                for (const auto& [key, member] : value.members) object[key] = Write(member);
                return object;
            }
            default: return nullptr;
        }
    }

private:
    static Json ReadScalar(const Document& node) {
        if (node.is_boolean()) return node.get<bool>();
        if (node.is_string()) return node.get<std::string>();
        // The parser stores non-negative integers as unsigned. One above the signed range, such as
        // 9223372036854775808, becomes a double instead of wrapping to a negative number.
        const bool tooLarge = node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>());
        if (node.is_number_float() || tooLarge) return node.get<double>();
        if (node.is_number()) return node.get<std::int64_t>();
        // Null, and also the blank start for arrays and objects, whose type Read sets afterwards.
        return {};
    }
};

Json Json::Parse(std::string_view text, const std::string& source) {
    // Values are walked by recursion, so endless nesting would overflow the stack.
    const auto limitDepth = [&](int depth, Document::parse_event_t, Document&) {
        constexpr int kMaxDepth = 100;
        // Not one of the parser's own exceptions, so it passes the handler below unchanged.
        if (depth > kMaxDepth) throw JsonError(source + ": nested too deeply");
        // Keeps the value; false would drop it from the result.
        return true;
    };
    try {
        return JsonConverter::Read(Document::parse(text, limitDepth), source, "");
    } catch (const Document::exception& error) {
        std::string_view message = error.what();  // "[json.exception.parse_error.101] parse error at line..."
        message = message.substr(0, message.find("; last read"));  // the quoted text may be a secret
        // Cuts the bracketed code and keeps the space after it, giving "data/planes.json: parse
        // error at line...". Without a bracket, npos + 1 is 0 and the whole message stays.
        throw JsonError(fmt::format("{}:{}", source, message.substr(message.find(']') + 1)));
    }
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        // The empty source leaves every place empty, so later errors from these values carry just
        // their reason.
        return Parse(text, "");
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    // Invalid UTF-8 becomes the replacement character instead of an exception, and other non-ASCII
    // text is written as it is. A negative indent puts everything on one line.
    return JsonConverter::Write(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}
