#pragma once
// The small text pieces the input-script reader and writer share: words, comments, numbers that
// read back exactly, quoted command-line words and base64.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cc {

// The line up to a "#" that starts a comment (outside double quotes).
std::string_view stripComment(std::string_view line);
// Words separated by spaces and tabs.
std::vector<std::string_view> splitWords(std::string_view line);

// Whole-word numbers; false for anything else (no leading "+", no trailing text, finite only).
bool parseDouble(std::string_view s, double& out);
bool parseInt(std::string_view s, int64_t& out);
bool parseInt(std::string_view s, int& out);
bool parseUnsigned(std::string_view s, uint64_t& out);
// The shortest text that reads back as exactly v.
std::string formatDouble(double v);

// Command-line words: plain, or in double quotes with \" and \\ inside.
bool splitQuoted(std::string_view text, std::vector<std::string>& out, std::string& error);
std::string quoteWord(std::string_view word);

std::string encodeBase64(std::string_view bytes);
bool decodeBase64(std::string_view text, std::string& out);

}  // namespace cc
