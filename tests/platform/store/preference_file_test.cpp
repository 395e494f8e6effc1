/*
 * Pins the text form of a preference map from both sides: what serialize writes and which texts
 * parse takes back. A map goes out as a header line, one escaped key=value line per entry and a
 * closing end line, and must come back equal. The parameterised cases check only whether parse
 * returns a value, not what it holds.
 */
#include "platform/store/preference_file.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

namespace cc {
namespace {

std::string everyByte() {
    std::string s;
    for (int c = 0; c < 256; ++c) s += char(c);
    return s;
}

TEST(PreferenceFile, KeysAndValuesOfAnyBytesSurviveTheTextForm) {
    // The awkward entries each aim at one ambiguity: a raw = in a key would split the line early,
    // a literal \x41 must not come back as A, and the last pair repeats the marker lines as data.
    PreferenceMap m{{everyByte(), everyByte()},     {"", ""},        {"a=b", "c=d\\x41"},
                    {"line\nbreak\r", "tab\there"}, {"中文", "é ü"}, {"end", "closecall-preferences 1"}};
    const std::string text = PreferenceFile::serialize(m);
    auto back = PreferenceFile::parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, m);
    // One entry per line: no raw line breaks leak out of keys or values.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), long(m.size() + 2));
}

TEST(PreferenceFile, WritesReadableLines) {
    EXPECT_EQ(PreferenceFile::serialize({{"_quennel_persistent_musicVolume", "0.5"}, {"k=", "\n"}}),
              "closecall-preferences 1\n_quennel_persistent_musicVolume=0.5\nk\\x3D=\\x0A\nend\n");
}

struct ParseCase {
    const char* name;
    std::string text;
    bool parses;
};
// GoogleTest finds this overload through the argument's namespace and prints a failing parameter
// with it instead of dumping the object's bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { test::printCase(os, "case", c.name); }

class PreferenceFileParse : public testing::TestWithParam<ParseCase> {};

TEST_P(PreferenceFileParse, AcceptsOnlyWholeWellFormedFiles) {
    EXPECT_EQ(PreferenceFile::parse(GetParam().text).has_value(), GetParam().parses) << GetParam().name;
}

// A text without its end line is refused even when each line before it is well formed, which is
// how a cut-off write shows. The explicit length 10 on the last case keeps its two trailing NUL
// bytes.
INSTANTIATE_TEST_SUITE_P(
    Texts, PreferenceFileParse,
    testing::Values(ParseCase{"empty store", "closecall-preferences 1\nend\n", true},
                    ParseCase{"no final newline", "closecall-preferences 1\na=1\nend", true},
                    ParseCase{"edited on Windows", "closecall-preferences 1\r\na=1\r\nend\r\n", true},
                    ParseCase{"lower-case escape", "closecall-preferences 1\na\\x3d=1\nend\n", true},
                    ParseCase{"empty file", "", false},
                    ParseCase{"cut off before the end", "closecall-preferences 1\na=1\n", false},
                    ParseCase{"cut off inside a line", "closecall-preferences 1\na=1\nen", false},
                    ParseCase{"no header", "a=1\nend\n", false},
                    ParseCase{"other version", "closecall-preferences 2\nend\n", false},
                    ParseCase{"line without =", "closecall-preferences 1\nabc\nend\n", false},
                    ParseCase{"two =", "closecall-preferences 1\na=b=c\nend\n", false},
                    ParseCase{"bad escape", "closecall-preferences 1\na=\\x4G\nend\n", false},
                    ParseCase{"short escape", "closecall-preferences 1\na=\\x4\nend\n", false},
                    ParseCase{"unknown escape", "closecall-preferences 1\na=\\n\nend\n", false},
                    ParseCase{"raw control byte", std::string("closecall-preferences 1\na=\x01\nend\n"),
                              false},
                    ParseCase{"key twice", "closecall-preferences 1\na=1\na=2\nend\n", false},
                    ParseCase{"text after the end", "closecall-preferences 1\nend\na=1\n", false},
                    ParseCase{"binary junk", std::string("\x89PNG\r\n\x1a\n\0\0", 10), false}),
    [](const testing::TestParamInfo<ParseCase>& i) {
        // Test names may hold only letters, digits and underscores, so "two =" becomes "two__".
        // The results must also stay unique within the suite.
        std::string n = i.param.name;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST(PreferenceFile, RefusesAFileLargerThanAnyStore) {
    std::string text = "closecall-preferences 1\na=";
    // Header, key and end line add 31 bytes to the limit. The text is otherwise well formed, so
    // size alone is the ground for refusal.
    text.append(PreferenceFile::kMaxFileBytes, 'x');
    text += "\nend\n";
    EXPECT_FALSE(PreferenceFile::parse(text));
}

}  // namespace
}  // namespace cc
