#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A JSON value. Objects keep their keys in order.
//
//     Json record = Json::Object({{"id", 3}, {"claimed", true}});
//     int id = record["id"].Int(-1);          // lenient, for saves and peers
//     float speed = data.At("speed").Float();  // strict, for our own assets: the error names the file and the place
class Json {
public:
    enum class Type { Null, Bool, Integer, Real, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(float value);  // written with the fewest digits that read back the same
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::vector<Member> members = {});

    static Json Parse(std::string_view text, const std::string& source);  // throws JsonError with line and column
    static std::optional<Json> TryParse(std::string_view text);
    std::string Dump(int indent = -1) const;

    Type GetType() const { return type; }
    bool IsNull() const { return type == Type::Null; }
    bool IsNumber() const { return type == Type::Integer || type == Type::Real; }
    bool IsString() const { return type == Type::String; }
    bool IsArray() const { return type == Type::Array; }
    bool IsObject() const { return type == Type::Object; }

    // Lenient: a missing member is null, a value of another type gives the fallback, and numbers saturate.
    const Json& operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    bool Bool(bool fallback) const;
    int Int(int fallback) const;
    std::int64_t Int64(std::int64_t fallback) const;
    float Float(float fallback) const;
    double Double(double fallback) const;
    std::string String(std::string_view fallback) const;
    const std::vector<Json>& Items() const { return items; }        // empty unless an array
    const std::vector<Member>& Members() const { return members; }  // empty unless an object

    // Strict: these throw JsonError.
    const Json& At(std::string_view key) const;
    const Json& At(int index) const;
    bool Bool() const;
    int Int() const;
    std::int64_t Int64() const;
    float Float() const;
    double Double() const;
    const std::string& String() const;
    std::vector<int> Ints() const;
    std::vector<float> Floats() const;
    std::vector<std::string> Strings() const;
    [[noreturn]] void Reject(std::string_view reason) const;  // for a value of the right type that makes no sense

    Json& Set(std::string_view key, Json value);  // replaces or appends; null becomes an object
    Json& Push(Json value);                       // null becomes an array
    void Erase(std::string_view key);

    bool operator==(const Json& other) const;

private:
    friend class JsonConverter;

    Type type = Type::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
    std::string place;  // "data/planes.json: planes[2].speed", for messages
};
