#include "common/system/collection/DictionaryMap.h"
#include "common/system/collection/Enumerator.h"
#include "common/system/color/Color.h"
#include "common/system/text/StringBuilder.h"
#include "common/system/utils/BitFlagUtil.h"
#include "support/Printers.h"

using namespace common::system;
using text::SplitFlags;
using text::StringBuilder;
using S = text::StringUtil;

TEST(StringUtil, EditsTexts) {
    const std::pair<std::string, std::string> cases[] = {
        {S::trim(" \t\fa \r\n"), "a"},
        {S::format("{0}{1}", "{1}", "x"), "{1}x"}, // one pass: an argument's braces are its own
        {S::format("{0}{99999999999999999999}{}", "a"), "a{99999999999999999999}{}"},
        {S::format("{0} and {0} {1}", 5), "5 and 5 {1}"},
        {S::format("{01}{007}{00}{10}|{0}", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"), "{01}{007}{00}k|a"},
        {S::format("{0}-{1}", Value::array({"a", nullptr})), "a-null"},
        {S::formatFrom("{who}!", Value::map({{"who", "gull"}})), "gull!"},
        {S::replace("abc", "", "-"), "a-b-c"},
        {S::replaceRegExp("aAb", "a", "-", true), "--b"},
        {S::insert("чайка", "X", 1), "чXайка"},
        {S::insert("abc", "X", -5), "Xabc"},
        {S::removeCharsAt("abcdef", 2, 2, "-"), "ab-ef"},
        {S::removeCharsAt("abc", 5, 1, "X"), "abcX"},
        {S::removeCharsAt("abcdef", 4, 5), "abcd"},
        {S::trimRight("a \f"), "a"},
        {S::format("{1}", "a"), "{1}"},
        {S::padLeft("7", 3), "  7"},
        {S::formatTime(13), "00:13"},
        {S::paddingLeft("7", 3, "ab"), "abab7"},
        {S::reverse("юг"), "гю"},
        {S::escapeHTML("<&>"), "&lt;&amp;&gt;"},
        {S::unescapeHTML("&amp;lt;&LT;"), "&lt;<"},
        {S::formatTime(780), "13:00"},
        {S::formatTime(360000), "100:00:00"},
        {S::formatTime(-1), "00:00"},
        {S::formatDate(1110196803007.0, "{yyyy}-{M} {yy} {ss}.{ms}"), "2005-03 05 03.007"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    EXPECT_EQ(S::getHash("abc"), 3980268713u);
    EXPECT_TRUE(S::getHash(std::nullopt) == 0 && S::getHash("") == 0);
    EXPECT_TRUE(S::isBlank("\f") && !S::isEmpty("\f"));
    EXPECT_TRUE(S::isNumeric("") && !S::isNumeric("-1"));
}

TEST(StringUtil, CutsPadsAndRepeats) {
    const std::pair<std::string, std::string> cases[] = {
        {S::trim(""), ""},
        {S::trim(" \t\f"), ""},
        {S::trimLeft(" "), ""},
        {S::removeAllWhitespaces(" a\tb\fc\n\r"), "abc"},
        {S::insert("abc", "X"), "abcX"},
        {S::removeLeftChars("чайка", 2), "йка"},
        {S::removeLeftChars("abc", 5), ""},
        {S::removeLeftChars("abc", 0), "abc"},
        {S::removeRightChars("чайка", 2), "чай"},
        {S::removeRightChars("abc", -1), "abc"},
        {S::removeRightChars("abc", 3), ""},
        {S::paddingLeft("7", 3, "0"), "007"},
        {S::paddingRight("7", 3, "0"), "700"},
        {S::paddingRight(std::nullopt, 2), "  "},
        {S::padRight("7", 3), "7  "},
        {S::padRight("long", 3), "long"},
        {S::duplicateText("ab", 3), "ababab"},
        {S::duplicateText("ab"), "ab"},
        {S::duplicateText("ab", 0), ""},
        {S::formatTime(3600), "01:00:00"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(StringUtil, TestsAndComparesTexts) {
    const std::pair<bool, const char*> facts[] = {
        {S::isWhitespace("\f"), "a form feed is white space"},
        {!S::isWhitespace("  ") && !S::isWhitespace("") && !S::isWhitespace(std::nullopt), "one character only"},
        {S::isEmpty(" \t\r\n") && S::isEmpty(std::nullopt), "blanks and null are empty"},
        {!S::isEmpty("  ", true) && S::isEmpty("", true) && S::isNotEmpty("a"), "keepWhite keeps blanks"},
        {S::contains("Чайка", "чАЙ") && !S::contains("Чайка", "чай", true), "contains folds Cyrillic case"},
        {S::contains("a", ""), "the empty text always occurs"},
        {!S::startsWith(std::nullopt, "a") && !S::startsWith("a", std::nullopt), "startsWith with null"},
        {S::startsWith("abc", "") && S::startsWith("abc", "ab"), "startsWith"},
        {S::endsWith("abc", "") && S::endsWith("abc", "bc") && !S::endsWith("c", "abc"), "endsWith"},
        {S::test("gull 42", "\\d+") && !S::test(std::nullopt, "a") && !S::test("Gull", "g"), "test is case-sensitive"},
        {S::test("чайка", "^.{5}$"), "a pattern reads whole characters"},
        {S::isDigit("7a") && !S::isDigit("") && !S::isDigit(std::nullopt), "isDigit reads the first unit"},
        {S::charIsNumber("7") && !S::charIsNumber("77") && !S::charIsNumber("a"), "charIsNumber"},
        {S::charIsLatin("q") && S::charIsLatin("Q") && !S::charIsLatin("ж"), "charIsLatin"},
        {S::charIsCyrillic("ж") && S::charIsCyrillic("Я") && !S::charIsCyrillic("ё") && !S::charIsCyrillic("q"),
         "charIsCyrillic leaves out Ё"},
    };
    for (const auto& [holds, what] : facts)
        EXPECT_TRUE(holds) << what;

    EXPECT_LT(S::compareTo("a", "b"), 0);
    EXPECT_LT(S::compareTo("a", "A"), 0);
    EXPECT_EQ(S::compareTo(std::nullopt, ""), 0);
    EXPECT_EQ(S::compareToIgnoreCase("ЧАЙКА", "чайка"), 0);
    EXPECT_GT(S::compareToIgnoreCase("b", std::nullopt), 0);
    const std::vector<std::string> keys{"a", "b", "b", "c"};
    EXPECT_EQ(S::binarySearch(keys, "b"), 2) << "the last of equal entries";
    EXPECT_EQ(S::binarySearch(keys, "bb"), -1);
    EXPECT_EQ(S::binarySearch({}, "a"), -1);
}

TEST(StringUtil, PatternsIgnoreTheCaseOfEveryScript) {
    const std::pair<std::string, std::string> cases[] = {
        {S::remove("Чайка чайка", "ч"), "айка чайка"},    {S::remove("Чайка чайка", "ч", true), "айка айка"},
        {S::remove("Чайка", "ч", false, true), "Чайка"},  {S::replaceRegExp("Чайка Gull", "[а-я]+", "x"), "x Gull"},
        {S::replaceRegExp("ab", "(a)(b)", "$2$1"), "ba"}, {S::removeAt("abab", "a", 1), "abb"},
        {S::removeAt("ЖжЖж", "ж", 1, true), "Ж"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(StringUtil, FormatsADateByItsNamedFields) {
    const std::string zone = getenv("TZ") ? getenv("TZ") : "";
    const auto inZone = [](const char* name) {
        setenv("TZ", name, 1);
        tzset();
    };
    const double date = 1110186303007.0; // 2005-03-07 09:05:03.007 UTC
    inZone("UTC0");
    EXPECT_EQ(S::formatDate(date, "{yyyy}-{M}-{d} {H}:{mm}:{ss}.{ms}"), "2005-03-07 9:05:03.007");
    EXPECT_EQ(S::formatDate(date, "{HH} {m} {s} {yy} {time} {tz}"), "09 5 3 05 1110186303007 0");
    EXPECT_EQ(S::formatDate(date), "09:05:03");
    inZone("EAST-3");
    EXPECT_EQ(S::formatDate(date, "{HH}:{mm} {tz}"), "12:05 -180");
    inZone("WEST+2");
    EXPECT_EQ(S::formatDate(date, "{d} {H} {tz}"), "07 7 +120");
    zone.empty() ? (void)unsetenv("TZ") : (void)setenv("TZ", zone.c_str(), 1);
    tzset();
}

TEST(StringUtil, WrapsWordsByTurningBlanksIntoBreaks) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"the quick brown fox", 10, "the quick\rbrown fox"}, // the last blank of the full line
        {"aaaa bbbb", 4, "aaaa\rbbbb"},                      // the blank just after it; none at the very end
        {"ab\rcd ef", 3, "ab\rcd\ref"},                      // a break of the text's own begins a line
        {"abcdefgh ij", 3, "abcdefgh\rij"},                  // a longer word stays whole
        {"ёж ёж", 2, "ёж\rёж"},                              // counted in 16-bit units
        {"", 5, ""},
    };
    for (const auto& [text, width, wrapped] : cases)
        EXPECT_EQ(S::wordWrap(text, width), wrapped) << text;
}

TEST(StringUtil, Splits) {
    EXPECT_THAT(S::split("a, ,b,", ","), ElementsAre("a", " ", "b", ""));
    EXPECT_THAT(S::split("a, ,b,", ",", S::NO_LIMIT, SplitFlags::TRIM), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(S::split("a, ,b,", ",", S::NO_LIMIT, 14), ElementsAre("a", "b"));
    EXPECT_THAT(S::split("a,b,c", ",", 2), ElementsAre("a", "b"));
    EXPECT_THAT(S::split("", ","), ElementsAre(""));
    EXPECT_THAT(S::split("", ",", S::NO_LIMIT, SplitFlags::REMOVE_EMPTY), testing::IsEmpty());
}

TEST(StringBuilder, ChangesItsTextInPlace) {
    const auto after = [](const char* text, auto change) {
        StringBuilder builder(text);
        change(builder);
        return builder.text();
    };
    EXPECT_EQ(after("abcd", [](auto& b) { b.setLenght(2); }), "ab");
    EXPECT_EQ(after("abcd", [](auto& b) { b.removeRange(1, 3); }), "bc");
    EXPECT_EQ(after("abcd", [](auto& b) { b.removeCount(-2); }), "cd");
    EXPECT_EQ(after("abcbc", [](auto& b) { b.removeAt("bc"); }), "abc");
    EXPECT_EQ(after("abcbc", [](auto& b) { b.removeAt("bc", 0, true); }), "a");
    EXPECT_EQ(after("abcd", [](auto& b) { b.removeCount(1, 2); }), "bc");
    EXPECT_EQ(StringBuilder("abcb").search("b"), 1);
    EXPECT_EQ(after("7", [](auto& b) { b.paddingLeft(3, "ab"); }), "aa7");
    EXPECT_EQ(StringBuilder("abcb").searchLast("B"), 3);
    EXPECT_EQ(StringBuilder("{0}+{1}", 1, 2).text(), "1+2");
}

TEST(StringBuilder, OffersTheTextOperationsInPlace) {
    const auto after = [](const char* text, auto change) {
        StringBuilder builder(text);
        change(builder);
        return builder.toString();
    };
    const std::pair<std::string, std::string> cases[] = {
        {after("a", [](auto& b) { b.append("b"), b.appendLine("c"), b.appendEndLine(); }), "abc\n\n"},
        {after("> ", [](auto& b) { b.appendFormat("{0} meets {1}", "{1}", "Bo"); }), "> {1} meets Bo"},
        {after("abc", [](auto& b) { b.appendAt("X", 1); }), "aXbc"},
        {after("abc", [](auto& b) { b.insert("X"); }), "abcX"},
        {after("abc", [](auto& b) { b.clear(); }), ""},
        {after("abc", [](auto& b) { b.replace("b", "-"); }), "a-c"},
        {after(" a ", [](auto& b) { b.trim(); }), "a"},
        {after(" a ", [](auto& b) { b.trimLeft(); }), "a "},
        {after(" a ", [](auto& b) { b.trimRight(); }), " a"},
        {after("7", [](auto& b) { b.paddingRight(3, "ab"); }), "7aa"},
        {after("чайка", [](auto& b) { b.removeLeftChars(2); }), "йка"},
        {after("чайка", [](auto& b) { b.removeRightChars(2); }), "чай"},
        {after(" a\tb ", [](auto& b) { b.removeAllWhitespaces(); }), "ab"},
        {after("{0}+{1}", [](auto& b) { b.format(1, 2); }), "1+2"},
        {after("{0}-{1}",
               [](auto& b) {
                   b.parameters(Value::array({"a", "b"}));
               }),
         "a-b"},
        {after("abc", [](auto& b) { b.setText(std::nullopt); }), ""},
        {after("чайка", [](auto& b) { b.toUpperCase(); }), "ЧАЙКА"},
        {after("ЧАЙКА", [](auto& b) { b.toLowerCase(); }), "чайка"},
        {after("abc", [](auto& b) { b.dispose(); }), ""},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);

    StringBuilder builder("abc");
    EXPECT_TRUE(builder.contains("B") && !builder.contains("B", true));
    EXPECT_TRUE(StringBuilder().isEmpty() && !builder.isEmpty());
    EXPECT_TRUE(builder.equals("abc") && !builder.equals("ab"));
    EXPECT_TRUE(StringBuilder("null").equals(nullptr) && StringBuilder("5").equals(5));
}

TEST(StringBuilder, AnswersWhetherAPatternOccurredLiterally) {
    StringBuilder gulls("Чайка чайка");
    EXPECT_TRUE(gulls.remove("ч"));
    EXPECT_EQ(gulls.text(), "айка чайка") << "Cyrillic capitals are folded too";
    EXPECT_TRUE(gulls.remove("Ч", true));
    EXPECT_EQ(gulls.text(), "айка айка");
    EXPECT_TRUE(gulls.remove("а", false, true));
    EXPECT_FALSE(gulls.remove("Й", false, true));
    EXPECT_EQ(gulls.text(), "йка айка") << "a case-sensitive miss removes nothing";

    StringBuilder abc("abc");
    EXPECT_FALSE(abc.remove("a."));
    EXPECT_EQ(abc.text(), "c") << "the pattern matched, though it did not occur literally";
    EXPECT_TRUE(abc.replaceRegExp("C", "x"));
    EXPECT_EQ(abc.text(), "x");
    EXPECT_FALSE(abc.replaceRegExp("y", "z", true, true));
}

TEST(Collections, AnEnumeratorStaysOnItsLastElement) {
    collection::Enumerator pair(Value::array({"a", "b"}));
    EXPECT_EQ(pair.current(), nullptr);
    EXPECT_TRUE(pair.moveNext() && pair.moveNext() && !pair.moveNext());
    EXPECT_EQ(pair.current(), "b");
    pair.reset();
    EXPECT_EQ(pair.current(), nullptr);
    EXPECT_TRUE(pair.moveNext());
    pair.dispose();
    EXPECT_TRUE(pair.current() == nullptr && !pair.moveNext()) << "nothing is left once it is disposed of";
}

TEST(Collections, AnEnumeratorWalksASnapshotOfAMapsValuesOrOfNothing) {
    collection::Enumerator empty(Value::array());
    EXPECT_FALSE(empty.moveNext());
    EXPECT_EQ(empty.current(), nullptr);

    Value crew = Value::map({{"cook", 1}, {"mate", 2}});
    collection::Enumerator values(crew);
    crew.set("bosun", 3);
    std::vector<Value> walked;
    while (values.moveNext())
        walked.push_back(values.current());
    EXPECT_THAT(walked, ElementsAre(1, 2)) << "a later change does not reach it";
}

TEST(Collections, KeyPathsShareTheirBeginning) {
    collection::DictionaryMap root;
    root.map(1, true, true).setValue("both");
    EXPECT_EQ(root.map(1, true, false).parent(), &root.map(1, true));
    EXPECT_EQ(root.map(1, true, true).value(), "both");
    root.clear(1);
    EXPECT_EQ(root.map(1, true, true).value(), nullptr);
    EXPECT_EQ(root.map(1, true, true).key(), true);
    EXPECT_EQ(&root.map(), &root);
    EXPECT_TRUE(root.key() == nullptr && root.parent() == nullptr);

    collection::DictionaryMap& leaf = root.map("leaf");
    leaf.setValue(4);
    leaf.clear("none");
    EXPECT_EQ(root.map("leaf").value(), 4) << "a node without children has nothing to clear";
}

TEST(Collections, FlagsAreTestedAndSetByTheirWholeMask) {
    using utils::BitFlagUtil;
    static_assert(BitFlagUtil::getFlag(5, 4) && !BitFlagUtil::getFlag(5, 6) && BitFlagUtil::getFlag(5, 0));
    static_assert(BitFlagUtil::setFlag(5, 4, false) == 1 && BitFlagUtil::setFlag(1, 6, true) == 7);
}

TEST(Color, CutsFractionsAndClampsChannels) {
    using color::Color;
    EXPECT_EQ(Color::interpolateColorsRgb(0, 0xFFFFFFFF, 0.5), 0x7F7F7Fu);
    EXPECT_EQ(Color::interpolateColorsRgba(0, 0xFFFFFF, 1), 0xFFFFFFFFu);
    EXPECT_EQ(Color::rgbMultiply(0xFF8000, 0x808080), 0x804000u);
    EXPECT_EQ(Color::rgbScaleBrightness(0x804020, 50), 0xBF9F8Fu);
    EXPECT_EQ(Color::rgbScaleBrightness(0x804020, -50), 0x402010u);
    EXPECT_EQ(Color::rgbLinearBrightness(0xF01000, 32), 0xFF3020u);
    EXPECT_EQ(Color::rgbScaleBrightness(0x80804020, 0), 0x80804020u) << "0 keeps even the alpha";
    EXPECT_EQ(Color::rgb(0x80FF4010), 0xFF4010u);
    EXPECT_EQ(Color::alpha(0x80FF4010), 128u);
    EXPECT_EQ((color::Rgb{255, 0, 16}.toString()), "[rgb(red:ff, green:0, blue:10)]");
    EXPECT_EQ(Color::hexToRgba(0x80FF4010).toString(), "[rgba(red:ff, green:40, blue:10, alpha:80)]");
    EXPECT_EQ(Color{0x0A0B}.toString(), "a0b");

    EXPECT_EQ(Color::interpolateColorsRgb(0x80FF4010, 0xFF123456, 0), 0xFF4010u) << "the first colour, alpha 0";
    EXPECT_EQ(Color::interpolateColorsRgb(0x80FF4010, 0xFF123456, 1), 0x123456u);
    EXPECT_EQ(Color::interpolateColorsRgb(0x010000, 0x01FF00, 2), 0x00FE00u) << "channels beyond 255 pack by XOR";
    EXPECT_EQ(Color::interpolateColorsRgb(0, 0xFFFFFF, std::numeric_limits<double>::quiet_NaN()), 0u);
    EXPECT_EQ((std::array{Color::red(0x80FF4010), Color::green(0x80FF4010), Color::blue(0x80FF4010)}),
              (std::array{255u, 64u, 16u}));
    EXPECT_EQ(Color::rgbaToHex(-1, 0, 0, 0), 0xFFFF0000u) << "a signed channel shifted as it is";
    const color::Rgba signedRed(-1, 0, 0, 1);
    EXPECT_EQ(signedRed.red, 0xFFFFFFFFu);
    EXPECT_EQ(signedRed.color(), 0xFEFF0000u);
    EXPECT_EQ(Color::invert(0xFF000000), 0x01FFFFFFu);
    EXPECT_EQ(Color::hexToVector(0x123456), (std::vector<std::uint32_t>{0x12, 0x34, 0x56}));
    EXPECT_EQ(Color::hexToRgb(0x80123456).toString(), "[rgb(red:12, green:34, blue:56)]") << "the alpha is dropped";
}
