/*
 * Checks the readers of JSON, curves and CSV on sound and damaged text. Strict reads throw an
 * error that names the file and the place, while lenient reads return a fallback, so that a
 * damaged record cannot stop the game.
 */
#include <gmock/gmock.h>

#include "engine/math/curve.h"
#include "engine/storage/assets.h"
#include "engine/storage/csv.h"
#include "engine/storage/json.h"

namespace {

TEST(DataFilesTest, ErrorsNameTheFileAndThePlace) {
    const Json data =
        Json::Parse(R"({"planes": [{}, {"speed": "fast", "hearts": 2.5}], "cost": [[2, 1], [1, 1]]})", "a");
    const Json& plane = data.At("planes").At(1);
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { plane.At("speed").Float(); }, "a: planes[1].speed: expected a number"},
        {[&] { plane.At("hearts").Int(); }, "a: planes[1].hearts: expected a whole number"},
        {[&] { plane.At("name"); }, "a: planes[1]: \"name\" is missing"},
        {[&] { Assets::ReadCurve(data.At("cost")); }, "a: cost[1]: the times"},
        {[] { Json::Parse("{\n  \"a\": ?}", "b"); }, "b: parse error at line 2, column 8"},
        {[] { ParseCsv("a,b\nc,\"d\ne", "c"); }, "c: line 2"},
        {[] { Assets::Data("absent"); }, "data/absent.json"},
    };
    for (const auto& [read, message] : cases) {
        EXPECT_THAT(read, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

TEST(DataFilesTest, ASyntaxErrorDoesNotQuoteTheFile) {
    // The string is never closed, so the parser fails while it holds the very text that must stay
    // out of the message.
    EXPECT_THAT([] { Json::Parse(R"({"key": "secret)", "a"); },
                testing::ThrowsMessage<JsonError>(testing::Not(testing::HasSubstr("secret"))));
}

TEST(DataFilesTest, JsonKeepsOrderAndDigits) {
    // The keys are not in alphabetical order, 0.1f must not show its digits as a double, and the
    // integer is above 2^53, where a double would round it.
    const Json record =
        Json::Object({{"z", 0.1f}, {"a", std::int64_t{5242508834427387905}}, {"m", Json::Array({true})}});
    EXPECT_EQ(record.Dump(), R"({"z":0.1,"a":5242508834427387905,"m":[true]})");
    EXPECT_EQ(Json::TryParse(record.Dump()), record);
}

TEST(DataFilesTest, LenientReadsSurviveDamagedRecords) {
    const Json record = Json::TryParse(R"({"huge": 18446744073709551615, "text": "7"})").value();
    // Too large a number is clamped, while a number in quotes is not converted and gives the
    // fallback.
    EXPECT_EQ(record["huge"].Int(0), INT_MAX);
    EXPECT_EQ(record["text"].Int(-1), -1);
    EXPECT_EQ(record["none"]["deeper"].String("x"), "x");
    EXPECT_FALSE(Json::TryParse(""));
    // Nesting this deep must be refused before it can exhaust the stack.
    EXPECT_FALSE(Json::TryParse(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_NO_THROW(Json("cut \xD0").Dump());
}

TEST(DataFilesTest, CsvReadsQuotesAndAnyLineEnding) {
    const std::vector<CsvRow> expected = {{"Key", "EN"}, {"a", "one, \"two\"\nthree"}, {"b", "", ""}};
    // Covers a byte order mark, a blank line, both line endings, doubled quotes and a line break
    // inside quotes. The last row has no line ending, and its final comma still opens a third,
    // empty field.
    EXPECT_EQ(ParseCsv("\xEF\xBB\xBFKey,EN\r\n\r\na,\"one, \"\"two\"\"\nthree\"\nb,\"\",", "sheet"), expected);
}

}  // namespace
