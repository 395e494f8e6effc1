#pragma once
// Scripts and recordings on disk.

#include <string>

#include "tools/script/input_script.h"

namespace cc {

// Reads and parses a script file; the error names the file ("FILE: line 3: ...").
ScriptParseResult readInputScriptFile(const std::string& path);
// Writes text to path through a temporary file renamed over it. False with error set when the
// disk refuses.
bool writeTextFile(const std::string& path, const std::string& text, std::string& error);
// The whole of a regular file of at most maxBytes; false when it is missing, larger or unreadable.
bool readTextFile(const std::string& path, size_t maxBytes, std::string& out, std::string& error);

}  // namespace cc
