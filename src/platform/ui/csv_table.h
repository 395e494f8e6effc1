#pragma once
// A CSV reader for the localisation dictionary: fields separated by commas, records by LF or CRLF;
// a field in double quotes may hold commas, line breaks and doubled quotes (""). A UTF-8 byte-order
// mark at the start is skipped. Faults (an unterminated quote, text after a closing quote) are
// counted and the reader goes on with what it can read, so a damaged file still yields its good
// rows.

#include <string>
#include <string_view>
#include <vector>

namespace cc {

struct CsvTable {
    std::vector<std::vector<std::string>> rows;  // blank lines dropped
    std::vector<std::string> faults;             // one line per fault, with its record number
};

CsvTable parseCsv(std::string_view text);

}  // namespace cc
