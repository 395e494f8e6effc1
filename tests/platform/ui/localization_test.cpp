// The dictionary: CSV edge cases, languages, the key as fallback and damaged files.

#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/ui/csv_table.h"
#include "platform/ui/localization.h"

namespace cc {
namespace {

// Checks the CSV parser by itself, then the dictionary built on it. parseCsv hands back rows and
// faults side by side, so damaged text still yields what could be read. Localization takes its
// text from loadCsv or, once it has resources, loads it when a text is first asked for, and Get
// answers from the current language's column. The key itself comes back where there is no text to
// show.
TEST(Csv, QuotedFieldsKeepCommasQuotesAndLineBreaks) {
    const CsvTable t = parseCsv(
        "\xEF\xBB\xBFKEY,English,Chinese\r\n"
        "label_go,GO!,出发！\r\n"
        "label_buy_car,\"Buy this car for %1, sure?\",\"确定花%1购买\"\"这辆车\"\"吗？\"\n"
        "\n"
        "label_info,\"Line one\nLine two\",\"第一行\r\n第二行\"\n"
        "label_empty,,\n"
        "last,no newline at the end,末");
    EXPECT_TRUE(t.faults.empty());
    // The blank line makes no row, and the last record counts although no newline ends it.
    ASSERT_EQ(t.rows.size(), 6u);
    // The byte order mark must be gone, or the first field would not equal KEY.
    EXPECT_EQ(t.rows[0], (std::vector<std::string>{"KEY", "English", "Chinese"}));
    EXPECT_EQ(t.rows[2][1], "Buy this car for %1, sure?");
    EXPECT_EQ(t.rows[2][2], "确定花%1购买\"这辆车\"吗？");
    EXPECT_EQ(t.rows[3][1], "Line one\nLine two");
    EXPECT_EQ(t.rows[3][2], "第一行\r\n第二行");
    EXPECT_EQ(t.rows[4], (std::vector<std::string>{"label_empty", "", ""}));
    EXPECT_EQ(t.rows[5][2], "末");
}

TEST(Csv, FaultsAreReportedAndTheRestIsRead) {
    const CsvTable t = parseCsv("KEY,Chinese\na,\"x\"y\nb,\"never closed\n");
    // One fault is the y after a closing quote, the other the quote that never closes. The y is
    // still joined to the field, and the open field runs to the end of the text, newline included.
    ASSERT_EQ(t.faults.size(), 2u);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[1][1], "xy");
    EXPECT_EQ(t.rows[2][1], "never closed\n");
}

// label_need_cash has an empty Turkish field and label_short stops after English, so each way of
// lacking a text has a row. Neither makes loadCsv fail.
const char* kDictionary =
    "KEY,English,Turkish,Chinese\n"
    "label_go,GO!,BAŞLA!,出发！\n"
    "label_need_cash,You need %1 more cash,,你还需要%1现金\n"
    "label_short,Short\n";

TEST(Localization, ReturnsTheCurrentLanguagesTextOrTheKey) {
    Localization loc;
    ASSERT_TRUE(loc.loadCsv(kDictionary));
    EXPECT_EQ(loc.languages(), (std::vector<std::string>{"English", "Turkish", "Chinese"}));
    EXPECT_EQ(loc.language(), "Chinese");  // the default, nothing stored
    EXPECT_EQ(loc.Get("label_go"), "出发！");
    EXPECT_EQ(loc.Get("label_short"), "label_short");  // row too short for the column
    EXPECT_EQ(loc.Get("no_such_key"), "no_such_key");
    EXPECT_TRUE(loc.setLanguage("Turkish"));
    EXPECT_EQ(loc.Get("label_go"), "BAŞLA!");
    EXPECT_EQ(loc.Get("label_need_cash"), "label_need_cash");  // empty text
    EXPECT_FALSE(loc.setLanguage("Klingon"));
    EXPECT_EQ(loc.language(), "Turkish");
}

TEST(Localization, ReadsAndStoresTheLanguageThroughItsHooks) {
    Localization loc;
    std::vector<std::string> stored;
    loc.readStoredLanguage = [] { return std::string("English"); };
    loc.storeLanguage = [&](const std::string& l) { stored.push_back(l); };
    loc.loadCsv(kDictionary);
    EXPECT_EQ(loc.Get("label_go"), "GO!");
    loc.setLanguage("Chinese");
    // Just the explicit change is stored; taking up the stored English while loading does not
    // write it back.
    EXPECT_EQ(stored, (std::vector<std::string>{"Chinese"}));
}

TEST(Localization, LoadsTheResourceOnFirstUse) {
    Resources res;
    int made = 0;
    res.texts().add("Localization", [&](std::string_view) {
        ++made;
        return std::make_shared<TextAsset>(TextAsset{"Localization", kDictionary});
    });
    Localization loc;
    loc.setResources(&res);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(loc.Get("label_go"), "出发！");
    EXPECT_EQ(loc.Get("label_need_cash"), "你还需要%1现金");
    // Both lookups share one load.
    EXPECT_EQ(made, 1);
}

TEST(Localization, MissingOrBrokenDictionaryFallsBackToKeys) {
    Resources res;
    Localization missing;
    missing.setResources(&res);
    EXPECT_EQ(missing.Get("label_go"), "label_go");
    EXPECT_TRUE(missing.languages().empty());

    for (const char* bad : {"", "\"", "KEY\nlabel_go", "\xEF\xBB\xBF", "KEY,Chinese\nlabel_go,\"出发", "\xff\xfe,\x80\n"}) {
        Localization loc;
        loc.loadCsv(bad);
        // The unclosed quote still leaves a usable entry, so that text gives its translation and
        // the others give the key.
        EXPECT_EQ(loc.Get("label_go"), std::string(bad).find("出发") != std::string::npos ? "出发" : "label_go");
    }
}

TEST(Localization, DuplicateKeysKeepTheFirst) {
    Localization loc;
    // A duplicate makes loadCsv return false, yet the rows stay usable.
    EXPECT_FALSE(loc.loadCsv("KEY,Chinese\nlabel_go,出发\nlabel_go,走\n"));
    EXPECT_EQ(loc.Get("label_go"), "出发");
}

}  // namespace
}  // namespace cc
