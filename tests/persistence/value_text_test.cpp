/*
 * Checks the conversions between values and the text they are saved as. Written text must be the
 * same on every device, so floats use a point whatever the process locale is, while reading also
 * accepts a comma. Text that is not wholly a value of the wanted kind gives no result instead of a
 * partial one.
 */
#include "persistence/value_text.h"

#include <gtest/gtest.h>

#include <locale>

namespace cc {
namespace {

TEST(ValueText, FloatsAreWrittenShortestWithAPoint) {
    // Shortest means the fewest digits that still read back as the same float: 0.3f becomes "0.3",
    // not "0.300000012".
    const std::pair<float, const char*> cases[] = {{0.3f, "0.3"},  {-56.1f, "-56.1"}, {0.75f, "0.75"},
                                                   {0.0f, "0"},    {1e20f, "1e+20"},  {123456.5f, "123456.5"},
                                                   {-0.5f, "-0.5"}};
    for (auto [v, text] : cases) {
        EXPECT_EQ(ValueText::fromFloat(v), text);
        EXPECT_EQ(ValueText::toFloat(text), v);
    }
}

TEST(ValueText, FloatsReadBothSeparatorsAndNothingElse) {
    EXPECT_EQ(ValueText::toFloat("0,3"), 0.3f);
    EXPECT_EQ(ValueText::toFloat("-56,1"), -56.1f);
    EXPECT_EQ(ValueText::toFloat("+2"), 2.0f);
    // A text may hold one separator and one sign at most, with no spaces. "1e99" is well formed
    // but exceeds the float range, so it is refused too.
    for (const char* bad :
         {"", "abc", "1,2,3", "1.2,3", "0.3x", " 0.3", "nan", "inf", "-inf", "1e99", "+-1", "+", ","})
        EXPECT_FALSE(ValueText::toFloat(bad)) << bad;
}

// A comma-decimal locale as the process's global one changes neither the text nor the reading.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(ValueText, TheProcessLocaleDoesNotChangeTheText) {
    // The locale takes ownership of the facet, so it needs no delete. The previous global locale
    // is kept to be restored below, or later tests would run with the comma.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    EXPECT_EQ(ValueText::fromFloat(0.3f), "0.3");
    EXPECT_EQ(ValueText::toFloat("0.3"), 0.3f);
    std::locale::global(before);
}

TEST(ValueText, IntegersAndFlags) {
    EXPECT_EQ(ValueText::fromInt(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(ValueText::toInt("2147483647"), 2147483647);
    for (const char* bad : {"2147483648", "", "1.0", "abc", "+1", " 1", "1 "})
        EXPECT_FALSE(ValueText::toInt(bad)) << bad;
    EXPECT_EQ(ValueText::fromBool(true), "True");
    EXPECT_EQ(ValueText::fromBool(false), "False");
    EXPECT_EQ(ValueText::toBool("FALSE"), false);
    EXPECT_EQ(ValueText::toBool("true"), true);
    EXPECT_FALSE(ValueText::toBool("1"));
    EXPECT_EQ(ValueText::toInt64("-8584036128492967245"), -8584036128492967245LL);
}

}  // namespace
}  // namespace cc
