/*
 * Reads the text in one pass, collecting a field, moving it into the current row at a comma and
 * moving the row into the table at a line break. A quote opens a quoted field only while the field
 * is still empty; later in a field it is ordinary text. The record number used in faults also
 * counts blank lines, which are dropped from the rows.
 */
#include "platform/ui/csv_table.h"

namespace cc {

CsvTable parseCsv(std::string_view s) {
    CsvTable out;
    if (s.starts_with("\xEF\xBB\xBF")) s.remove_prefix(3);
    std::vector<std::string> row;
    std::string field;
    // Set by a comma or an opening quote, so a line holding just "" is kept as a row with one
    // empty field.
    bool rowHasContent = false;
    size_t record = 1;
    size_t i = 0;
    const auto endField = [&] {
        row.push_back(std::move(field));
        // A moved-from string has an unspecified value, so it is emptied explicitly before reuse.
        field.clear();
    };
    const auto endRow = [&] {
        endField();
        // A line with nothing on it is not a record.
        if (rowHasContent || row.size() > 1 || !row[0].empty()) out.rows.push_back(std::move(row));
        row.clear();
        rowHasContent = false;
        ++record;
    };
    while (i < s.size()) {
        const char c = s[i];
        if (c == '"' && field.empty()) {
            rowHasContent = true;
            ++i;
            bool closed = false;
            while (i < s.size()) {
                if (s[i] == '"') {
                    if (i + 1 < s.size() && s[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                field += s[i++];
            }
            if (!closed) {
                out.faults.push_back("record " + std::to_string(record) + ": quoted field never closed");
                // The rest of the text has been swallowed into this field; the endRow after the
                // loop still stores it.
                break;
            }
            // Anything between the closing quote and the next separator is kept, but is a fault.
            if (i < s.size() && s[i] != ',' && s[i] != '\n' && s[i] != '\r') {
                out.faults.push_back("record " + std::to_string(record) + ": text after a closing quote");
                while (i < s.size() && s[i] != ',' && s[i] != '\n' && s[i] != '\r') field += s[i++];
            }
            // i now rests on a separator or the end, and the next pass handles it.
            continue;
        }
        if (c == ',') {
            rowHasContent = true;
            endField();
            ++i;
        } else if (c == '\r' || c == '\n') {
            endRow();
            i += (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ? 2 : 1;
        } else {
            field += c;
            ++i;
        }
    }
    // Closes a last record that has no line break; after a final line break nothing is pending and
    // no row is added.
    if (!field.empty() || !row.empty() || rowHasContent) endRow();
    return out;
}

}  // namespace cc
