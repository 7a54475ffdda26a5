/*
 * Checks that JSON text fills records and comes back as expected, and that bad text is refused
 * with a message that says where. Most tests read into Smithy and look for a fragment of what
 * ToJson then writes. Members that the input leaves out keep their defaults, so the defaults show
 * in the expected texts.
 */
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Random.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/MessagePack.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>

namespace Ember {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

BOOST_DEFINE_ENUM_CLASS(Metal, Tin, Iron)

struct Blade {
    // The two names differ only in case: an exact match wins, and "EDGE", which matches neither,
    // goes to this one.
    int Edge = 1;
    int edge = 2;
    // Not among the described members, so it stays out of the JSON and only counts reads.
    int Reads = 0;

    void AfterRead() { ++Reads; }
};
BOOST_DESCRIBE_STRUCT(Blade, (), (Edge, edge))

struct Named {
    std::string Name = "n";
};
BOOST_DESCRIBE_STRUCT(Named, (), (Name))

struct Smithy : Named {
    std::int64_t Gold = 0;
    Metal Kind = Metal::Tin;
    std::vector<int> Days{7};
    std::optional<std::vector<int>> Debts;
    OrderedMap<Metal, Blade> Stock;
    Blade Best;
};
BOOST_DESCRIBE_STRUCT(Smithy, (Named), (Gold, Kind, Days, Debts, Stock, Best))

TEST(Json, FillsARecordInPlace) {
    // Each input fills a fresh Smithy. [8, 9] goes after the default 7, while null empties the
    // list. 9007199254740993 is 2^53 + 1, which a double would round. Map keys given as numbers
    // come back as names, in the order of the input.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Unknown": [1]})",
         R"({"Name":"n","Gold":0,"Kind":0,"Days":[7],"Debts":null,"Stock":{},"Best":{"Edge":1,"edge":2}})"},
        {R"({"NAME": "\u00e9\"\n"})", R"("Name":"é\"\n")"},
        {R"({"Best": {"edge": 5}})", R"("Best":{"Edge":1,"edge":5})"},
        {R"({"Best": {"EDGE": 5}})", R"("Best":{"Edge":5,"edge":2})"},
        {R"({"Best": null})", R"("Best":{"Edge":1,"edge":2})"},
        {R"({"Gold": 9007199254740993})", R"("Gold":9007199254740993)"},
        {R"({"Kind": "Iron"})", R"("Kind":1)"},
        {R"({"Kind": 1})", R"("Kind":1)"},
        {R"({"Days": [8, 9]})", R"("Days":[7,8,9])"},
        {R"({"Days": null})", R"("Days":[])"},
        {R"({"Debts": []})", R"("Debts":[])"},
        {R"({"Stock": {"1": {}, "Tin": {"Edge": 3}}})",
         R"("Stock":{"Iron":{"Edge":1,"edge":2},"Tin":{"Edge":3,"edge":2}})"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_THAT(ToJson(FromJson<Smithy>(input)), HasSubstr(expected)) << input;
}

TEST(Json, AnOverlayFillsRecordsButReplacesMapEntries) {
    auto smithy = FromJson<Smithy>(R"({"Best": {"Edge": 4}, "Stock": {"Tin": {"Edge": 4}, "Iron": {}}, "Debts": [1]})");
    // Best is filled in place and keeps its Edge of 4. The entry for Tin starts from a new Blade,
    // so its Edge is back at 1; Iron, not named here, stays.
    FillFromJson(R"({"Best": {"edge": 5}, "Stock": {"Tin": {"edge": 5}}, "Debts": [2]})", smithy);
    EXPECT_THAT(
        ToJson(smithy),
        HasSubstr(
            R"("Debts":[1,2],"Stock":{"Tin":{"Edge":1,"edge":5},"Iron":{"Edge":1,"edge":2}},"Best":{"Edge":4,"edge":5})"));
    // One read by FromJson, one by FillFromJson.
    EXPECT_EQ(smithy.Best.Reads, 2);
}

TEST(Json, AnErrorNamesTheFileAndTheKey) {
    // 3000000000 is whole but too large for an int, and 9223372036854775808 is one more than an
    // int64 holds. The 100,000 brackets must end in an error, not in a stack overflow.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Stock": {"Tin": {"Edge": "sharp"}}})", "smithy: Stock.Tin.Edge: expected an integer"},
        {R"({"Days": [1, 2.5]})", "smithy: Days[1]: expected an integer"},
        {R"({"Days": [3000000000]})", "smithy: Days[0]: 3000000000 is out of range"},
        {R"({"Gold": 9223372036854775808})", "smithy: Gold: expected an integer"},
        {R"({"Kind": "Wood"})", "smithy: Kind: \"Wood\" is not a known name"},
        {R"({"Gold": null})", "smithy: Gold: expected an integer"},
        {R"([])", "smithy: expected an object"},
        {R"({"Gold": 1} x)", "smithy: parse error at line 1"},
        {"", "smithy: parse error"},
        {std::string(100'000, '['), "smithy: the document is nested too deeply"},
    };
    for (const auto& [input, message] : cases)
        EXPECT_THAT([&] { FromJson<Smithy>(input, "smithy"); }, ThrowsMessage<JsonError>(HasSubstr(message)));
}

TEST(Json, FloatsAreShortAndComeBackExactly) {
    EXPECT_EQ(ToJson(std::vector{0.1f, 2.0f, -1e-7f, INFINITY}), R"([0.1,2.0,-1e-07,"Infinity"])");
    EXPECT_TRUE(std::isnan(FromJson<float>(ToJson(NAN))));
    Random random(1);
    for (int i = 0; i < 2000; ++i) {
        // Random bits also give subnormals and infinities. NaN is left out below because it does
        // not equal itself.
        const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(random.NextBits()));
        if (!std::isnan(value))
            ASSERT_EQ(FromJson<float>(ToJson(value)), value);
    }
}

TEST(Json, BytesThatAreNotUtf8CannotSpoilADocument) {
    EXPECT_EQ(FromJson<std::string>(ToJson(std::string("a\xFF"))), "a\uFFFD");
}

TEST(MessagePack, RoundTripsAndRefusesDamage) {
    const JsonValue value = JsonValue::Parse(R"([{"z": ["火", null], "a": -3}, true])");
    const std::string bytes = ToMessagePack(value);
    // The literal is split after \xA1 because the letter a is a hex digit and would be read into
    // the escape.
    EXPECT_EQ(bytes, "\x92\x82\xA1z\x92\xA3火\xC0\xA1"
                     "a\xFD\xC3");
    EXPECT_EQ(FromMessagePack(bytes), value);
    // Bytes cut off where a string of three bytes should start, an array that claims 4294967295
    // items and has none, and 9999 nested arrays with nothing in the innermost.
    for (const std::string& damaged :
         {bytes.substr(0, 6), std::string("\xDD\xFF\xFF\xFF\xFF"), std::string(9999, '\x91')})
        EXPECT_THROW(FromMessagePack(damaged), JsonError);
}

} // namespace
} // namespace Ember
