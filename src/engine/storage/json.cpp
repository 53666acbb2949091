/*
 * Holds a JSON value as a type tag with one field for each kind of content, where unused fields
 * keep their defaults. Lookups in a value of the wrong type therefore find empty lists, and
 * comparison can look at all fields. Strict readers check the value and then call the lenient
 * ones, whose fallback is not reached.
 */
#include "engine/storage/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/math/numbers.h"

namespace {

// The double that prints as the float does: 0.1, not 0.10000000149.
double Widened(float value) {
    char digits[32];
    double wide = value;
    // Without a precision, to_chars writes the fewest digits that read back as the same float, and
    // these fit easily in 32 characters.
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, wide);
    return wide;
}

template <class Members>
auto FindMember(Members& members, std::string_view key) {
    // A linear search that gives the first match if a key occurs twice.
    return std::ranges::find(members, key, &Json::Member::first);
}

template <class T, class Read>
std::vector<T> ReadList(const Json& list, Read read) {
    if (!list.IsArray()) list.Reject("expected a list");
    std::vector<T> values;
    for (const Json& item : list.Items()) values.push_back(read(item));
    return values;
}

}  // namespace

Json::Json() = default;
// Truth is kept in integer as 0 or 1, so comparing integers also compares booleans.
Json::Json(bool value) : type(Type::Bool), integer(value) {}
Json::Json(int value) : type(Type::Integer), integer(value) {}
Json::Json(std::int64_t value) : type(Type::Integer), integer(value) {}
Json::Json(float value) : Json(Widened(value)) {}
Json::Json(double value) : type(Type::Real), real(value) {}
// Without this overload a string literal would turn into a bool, as a pointer converts to that
// before any class type.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(std::string value) : type(Type::String), text(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;
Json& Json::operator=(Json&&) noexcept = default;

Json& Json::operator=(const Json& other) {
    // Copied first, since `other` may be one of this value's own members.
    return *this = Json(other);
}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.type = Type::Array;
    array.items = std::move(items);
    return array;
}

Json Json::Object(std::vector<Member> members) {
    Json object;
    object.type = Type::Object;
    object.members = std::move(members);
    return object;
}

// A miss returns a shared null that has no members, so record["a"]["b"] works even when "a" is
// absent.
const Json& Json::operator[](std::string_view key) const {
    static const Json missing;
    const auto found = FindMember(members, key);
    return found == members.end() ? missing : found->second;
}

bool Json::Has(std::string_view key) const {
    return FindMember(members, key) != members.end();
}

bool Json::Bool(bool fallback) const {
    return type == Type::Bool ? integer != 0 : fallback;
}

int Json::Int(int fallback) const {
    // The detour through double costs nothing: it holds every int exactly, and larger values
    // saturate anyway.
    return IsNumber() ? TruncateToInt(Double(0)) : fallback;
}

std::int64_t Json::Int64(std::int64_t fallback) const {
    if (type == Type::Real) return TruncateToInt64(real);
    // Returned directly, since a double would round large values: 9007199254740993 would become
    // 9007199254740992.
    return type == Type::Integer ? integer : fallback;
}

float Json::Float(float fallback) const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Casting a double beyond the range of float is undefined, so 1e39 is first clamped to the
    // largest float.
    return IsNumber() ? static_cast<float>(std::clamp(Double(0), -kLargest, kLargest)) : fallback;
}

double Json::Double(double fallback) const {
    if (type == Type::Integer) return static_cast<double>(integer);
    return type == Type::Real ? real : fallback;
}

std::string Json::String(std::string_view fallback) const {
    return IsString() ? text : std::string(fallback);
}

const Json& Json::At(std::string_view key) const {
    const auto found = FindMember(members, key);
    if (found == members.end()) Reject(fmt::format("\"{}\" is missing", key));
    return found->second;
}

const Json& Json::At(int index) const {
    if (index < 0 || index >= Count(items)) Reject(fmt::format("there is no item {}", index));
    return items[index];
}

bool Json::Bool() const {
    if (type != Type::Bool) Reject("expected true or false");
    return integer != 0;
}

int Json::Int() const {
    // Int64() has already refused other types and fractions. 3000000000 is rejected here, where
    // the lenient Int would saturate.
    if (!std::in_range<int>(Int64())) Reject("the number is too large");
    return Int(0);
}

std::int64_t Json::Int64() const {
    // An Integer leaves real at 0 and passes; 2.0 passes as 2, while 2.5 and NaN are rejected.
    if (!IsNumber() || real != std::trunc(real)) Reject("expected a whole number");
    return Int64(0);
}

float Json::Float() const {
    if (!IsNumber()) Reject("expected a number");
    return Float(0);
}

double Json::Double() const {
    if (!IsNumber()) Reject("expected a number");
    return Double(0);
}

const std::string& Json::String() const {
    if (!IsString()) Reject("expected a text");
    return text;
}

std::vector<int> Json::Ints() const {
    return ReadList<int>(*this, [](const Json& item) { return item.Int(); });
}

std::vector<float> Json::Floats() const {
    return ReadList<float>(*this, [](const Json& item) { return item.Float(); });
}

std::vector<std::string> Json::Strings() const {
    return ReadList<std::string>(*this, [](const Json& item) { return item.String(); });
}

void Json::Reject(std::string_view reason) const {
    // Only parsed values have a place; those built in code give the bare reason.
    throw JsonError(place.empty() ? std::string(reason) : fmt::format("{}: {}", place, reason));
}

// A replaced member keeps its position. Appending may move the members, so references taken
// earlier from At or [] must not be used afterwards.
Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) type = Type::Object;
    if (!IsObject()) Reject("expected an object");
    if (const auto found = FindMember(members, key); found != members.end()) {
        found->second = std::move(value);
    } else {
        members.emplace_back(key, std::move(value));
    }
    return *this;
}

Json& Json::Push(Json value) {
    if (IsNull()) type = Type::Array;
    if (!IsArray()) Reject("expected a list");
    items.push_back(std::move(value));
    return *this;
}

void Json::Erase(std::string_view key) {
    // A missing key, or a value that is no object, is left as it is.
    if (const auto found = FindMember(members, key); found != members.end()) members.erase(found);
}

bool Json::operator==(const Json& other) const {
    // The integer 1 equals the real 1.0, but not true, which is no number.
    if (type != other.type) return IsNumber() && other.IsNumber() && Double() == other.Double();
    // The order of items counts and that of members doesn't. The place is ignored, so a parsed
    // value can equal one built in code.
    return integer == other.integer && real == other.real && text == other.text && items == other.items &&
           std::ranges::is_permutation(members, other.members);
}
