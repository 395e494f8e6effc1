// The localisation dictionary is a CSV text: the reader must take any bytes without failing, read
// back exactly the rows it was given when they are written in CSV again, and the dictionary built
// on it must answer every key in every language.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ui/csv_table.h"
#include "platform/ui/localization.h"

// A failed property names itself before the fuzzer reports the crash.
#define check(ok)                                                                           \
    do {                                                                                    \
        if (!(ok)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #ok); \
            std::abort();                                                                   \
        }                                                                                   \
    } while (0)

namespace {


std::string quoted(const std::string& field) {
    std::string out = "\"";
    for (char c : field) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const cc::CsvTable table = cc::parseCsv(text);
    for (const std::string& fault : table.faults) check(fault.starts_with("record "));

    // Every row, written with every field quoted, reads back the same and without a fault.
    std::string again;
    for (const auto& row : table.rows) {
        check(!row.empty());
        for (size_t i = 0; i < row.size(); ++i) again += (i ? "," : "") + quoted(row[i]);
        again += "\r\n";
    }
    const cc::CsvTable reread = cc::parseCsv(again);
    check(reread.faults.empty());
    check(reread.rows == table.rows);

    cc::Localization loc;
    loc.storeLanguage = [](const std::string&) {};
    loc.loadCsv(text);
    const std::vector<std::string> languages = loc.languages();
    for (size_t r = 1; r < table.rows.size() && r < 64; ++r) {
        const std::string& key = table.rows[r][0];
        const std::string got = loc.Get(key);
        check(loc.has(key) || got == key);  // a missing text answers with its key
    }
    for (const std::string& language : languages) {
        if (language.empty()) {  // a column without a name
            check(!loc.setLanguage(language));
            continue;
        }
        check(loc.setLanguage(language));
        check(loc.language() == language);
        if (table.rows.size() > 1) loc.Get(table.rows[1][0]);
    }
    check(!loc.setLanguage(std::string(text.substr(0, 8)) + "\x01 not a language"));
    return 0;
}
