/*
 * Keeps one dictionary for the whole process. loadDictionary parses the CSV into rows of cells,
 * one per language, and get() picks a cell by the index of the current language. That index is
 * cached, so resolveColumn() has to run after each change of the language list or of the current
 * language.
 */
#include "localisation/localization.h"

namespace cc {

namespace {

struct Dictionary {
    std::vector<std::string> languages;                         // column names after "KEY"
    std::unordered_map<std::string, std::vector<std::string>> rows;
    std::string current = Localization::kDefaultLanguage;
    std::string storedLanguage;                                 // the preference entry "Language"
    int column = -1;                                            // index of `current` in languages
};

Dictionary& dict() {
    static Dictionary d;
    return d;
}

// Leaves -1 when the current language has no column, and get() then answers with the key. If a
// name occurs twice, the last column wins.
void resolveColumn() {
    Dictionary& d = dict();
    d.column = -1;
    for (size_t i = 0; i < d.languages.size(); ++i)
        if (d.languages[i] == d.current) d.column = int(i);
}

}  // namespace

// Returns at least one cell, even for an empty line, which loadDictionary relies on when it reads
// the first cell. For example a,"b,""c""" gives two cells: a and b,"c". Carriage returns are
// dropped outside quotes only.
std::vector<std::string> Localization::splitCsvLine(std::string_view line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    cells.back() += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cells.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else if (c != '\r') {
            cells.back() += c;
        }
    }
    return cells;
}

// Text is cut at line feeds before quotes are looked at, so a record has to fit on one line. The
// first line that is not blank is the header, and rows with an empty key are skipped.
void Localization::loadDictionary(std::string_view csv) {
    Dictionary& d = dict();
    d.languages.clear();
    d.rows.clear();
    bool header = true;
    size_t pos = 0;
    while (pos <= csv.size()) {
        size_t end = csv.find('\n', pos);
        if (end == std::string_view::npos) end = csv.size();
        std::string_view line = csv.substr(pos, end - pos);
        pos = end + 1;
        if (line.empty() || line == "\r") {
            if (end == csv.size()) break;
            continue;
        }
        std::vector<std::string> cells = splitCsvLine(line);
        if (header) {
            d.languages.assign(cells.begin() + 1, cells.end());
            header = false;
        } else if (!cells[0].empty()) {
            std::string key = std::move(cells[0]);
            cells.erase(cells.begin());
            // Pads short rows and cuts long ones to the number of languages, so the cached column
            // is a valid index in each row.
            cells.resize(d.languages.size());
            // A repeated key replaces the earlier row.
            d.rows[std::move(key)] = std::move(cells);
        }
        if (end == csv.size()) break;
    }
    resolveColumn();
}

bool Localization::hasDictionary() { return !dict().rows.empty(); }

const std::string& Localization::language() {
    Dictionary& d = dict();
    if (d.current.empty()) d.current = d.storedLanguage.empty() ? kDefaultLanguage : d.storedLanguage;
    return d.current;
}

void Localization::setLanguage(std::string_view) {
    Dictionary& d = dict();
    // Nothing to do when the default is current and its column is known; with no column yet, the
    // lookup is tried again.
    if (d.current == kDefaultLanguage && d.column >= 0) return;
    d.current = kDefaultLanguage;
    resolveColumn();
    d.storedLanguage = kDefaultLanguage;
}

// An unknown key, a language without a column and an empty cell all give the key back, so a gap
// shows up as the key's name.
std::string Localization::get(std::string_view key) {
    Dictionary& d = dict();
    auto it = d.rows.find(std::string(key));
    if (it == d.rows.end() || d.column < 0 || it->second[size_t(d.column)].empty()) return std::string(key);
    return it->second[size_t(d.column)];
}

std::vector<std::string> Localization::languages() { return dict().languages; }

}  // namespace cc
