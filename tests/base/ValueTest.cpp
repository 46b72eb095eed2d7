/*
 * Checks the number, text and value helpers against tables of inputs, mostly at the edges: empty
 * and half-readable texts, numbers beyond 32 bits, broken UTF-8 and absent values. Numbers and
 * text lengths follow JavaScript's rules, with text counted in 16-bit units. The last tests cover
 * Value as a copyable tree and its way to JSON and back.
 */
#include "base/Errors.h"
#include "base/Numbers.h"
#include "base/Unicode.h"
#include "support/Printers.h"

namespace {

using testing::NanSensitiveDoubleEq;

TEST(Numbers, ReadsWholeTextsAndPrefixes) {
    // The columns are the results of toNumber, parseFloat and parseInt. An empty text is 0 as a
    // whole but NaN as a prefix; in 0x1F parseFloat stops at the x and gives 0, while parseInt
    // reads it as hexadecimal.
    const struct {
        const char* text;
        double whole, prefix, integer;
    } cases[] = {
        {"", 0, NaN, NaN},
        {" 12\n", 12, 12, 12},
        {"-3.9", -3.9, -3.9, -3},
        {"0x1F", 31, 0, 31},
        {"1.5e3x", NaN, 1500, 1},
        {"2e", NaN, 2, 2},
        {".5", 0.5, 0.5, NaN},
        {"abc", NaN, NaN, NaN},
        {"-", NaN, NaN, NaN},
        {"1,234", NaN, 1, 1},
        {"1e99999999999", Infinity, Infinity, 1},
    };
    for (const auto& c : cases) {
        // NaN is unequal to itself, so an ordinary comparison would fail on the rows that expect
        // it.
        EXPECT_THAT(toNumber(c.text), NanSensitiveDoubleEq(c.whole)) << c.text;
        EXPECT_THAT(parseFloat(c.text), NanSensitiveDoubleEq(c.prefix)) << c.text;
        EXPECT_THAT(parseInt(c.text), NanSensitiveDoubleEq(c.integer)) << c.text;
    }
}

TEST(Numbers, WrapsToIntegersAndPrintsShortest) {
    // The fraction is dropped and the rest wraps at 2^32: 4294967297 is 2^32+1 and gives 1, and
    // 2^31 turns into the lowest integer. 1e300 is a multiple of 2^32 and gives 0, as do NaN and
    // infinity.
    for (const auto& [real, integer] :
         {std::pair{-3.9, -3}, {NaN, 0}, {-Infinity, 0}, {4294967297.0, 1}, {2147483648.0, -2147483648}, {1e300, 0}})
        EXPECT_EQ(toInt(real), integer) << real;
    EXPECT_EQ(toUint(-1), 4294967295u);

    for (const auto& [real, text] : {std::pair{0.1, "0.1"},
                                     {-0.0, "0"},
                                     {-12.25, "-12.25"},
                                     {1e16, "10000000000000000"},
                                     {1e21, "1e+21"},
                                     {0.000012, "0.000012"},
                                     {1.5e-7, "1.5e-7"},
                                     {NaN, "NaN"}})
        EXPECT_EQ(toText(real), text);
}

TEST(Unicode, CountsSixteenBitUnitsAndSurvivesBrokenText) {
    // The emoji takes two units, so the length is 1+1+2. The last argument of textSlice is a
    // length: three units from 1 hold the whole emoji, but three from the start cut it in half,
    // and the half becomes a replacement character.
    EXPECT_EQ(textLength("aё😀"), 4);
    EXPECT_EQ(textSlice("aё😀", 1, 3), "ё😀");
    EXPECT_EQ(textSlice("aё😀", -4, 3), "aё\uFFFD");
    EXPECT_EQ(validUtf8("a\xFFz\xD0"), "a\uFFFDz\uFFFD");
}

TEST(Unicode, MapsTheCaseOfEveryScriptThatHasOne) {
    // Beyond Latin, Greek and Cyrillic: Armenian, Georgian, Cherokee, a title-case digraph, and a pair of 16-bit units.
    EXPECT_EQ(toUpperCase("gull ёж é 1 ς ﬀ հայ ა ꭰ ǅ 𐐨"),
              "GULL ЁЖ É 1 Σ ﬀ ՀԱՅ Ა Ꭰ Ǆ 𐐀");
    EXPECT_EQ(toLowerCase("GULL ЁЖ É × ՀԱՅ Ა Ꭰ ǅ 𐐀 İ"), "gull ёж é × հայ ა ꭰ ǆ 𐐨 i");
    // A letter without a one-for-one partner stays, so the length in 16-bit units never changes.
    EXPECT_EQ(toUpperCase("straße"), "STRAßE");
    // Positions computed before a change of case stay valid after it, even for broken text.
    for (const char* text : {"straße İ ǅ 𐐨 ﬀ", "\xFF"}) {
        EXPECT_EQ(textLength(toUpperCase(text)), textLength(text)) << text;
        EXPECT_EQ(textLength(toLowerCase(text)), textLength(text)) << text;
    }
}

TEST(Value, TellsAbsentFromNullAndCopiesApart) {
    const Value original = parseJson(R"({"b":null,"a":[1,"x"]})");
    // Reading past the end of a list, or a key of something absent, gives an absent value and no
    // error, so lookups can be chained.
    EXPECT_TRUE(original["b"].isNull() && original["c"].isAbsent() && original["a"][2]["deep"].isAbsent());
    EXPECT_EQ(original["b"].toNumber(), 0);
    EXPECT_TRUE(std::isnan(original["c"].toNumber()));

    Value copy = original;
    // Setting b again keeps its place, so it stays before c in the output; the list pushed to is a
    // copy, and the original must not change.
    copy.set("c", Value(original["a"]).push(true)).set("b", 2).erase("a");
    EXPECT_EQ(toJson(copy), R"({"b":2,"c":[1,"x",true]})");
    EXPECT_EQ(toJson(original), R"({"b":null,"a":[1,"x"]})");

    // The new value is a part of the one it replaces, so it must not be lost while the old
    // contents go.
    copy = copy["c"][1];
    EXPECT_EQ(copy, Value("x"));
}

TEST(Json, WritesPlainNumbersAndValidText) {
    // An absent value is left out, NaN becomes null, and the stray byte becomes a replacement
    // character so that the output stays valid.
    const Value value = Value::map({{"n", 0.1}, {"gone", {}}, {"nan", NaN}, {"t", "я\"\n\xFF"}});
    EXPECT_EQ(toJson(value), "{\"n\":0.1,\"nan\":null,\"t\":\"я\\\"\\n\uFFFD\"}");
}

TEST(Json, RefusesBrokenInput) {
    // The last text is balanced but nested 100000 deep; it must be refused instead of exhausting
    // the stack.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("\"\xFF\""), std::string("1 2"),
                                    std::string(100000, '[') + std::string(100000, ']')})
        EXPECT_THROW(parseJson(text), SyntaxError) << text.substr(0, 10);
}

}
