/*
 * Moves script text between the disk and the parser. readInputScriptFile loads the bytes with
 * readTextFile, hands them to parseInputScript and puts the path in front of an error from either
 * step. writeTextFile works on its own and replaces the target only once the new text has been
 * written in full.
 */
#include "tools/script/input_script_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace cc {

bool readTextFile(const std::string& path, size_t maxBytes, std::string& out, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "no such file";
        return false;
    }
    // Directories, pipes and devices are refused, since the reading below relies on a known size.
    if (!std::filesystem::is_regular_file(status)) {
        error = "not a regular file";
        return false;
    }
    const auto size = std::filesystem::file_size(path, ec);
    // The size is checked before the buffer is allocated.
    if (ec || size > maxBytes) {
        error = ec ? ec.message() : "larger than " + std::to_string(maxBytes >> 20) + " MB";
        return false;
    }
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    out.assign(size_t(size), '\0');
    f.read(out.data(), std::streamsize(size));
    // Trims the buffer to the bytes really read, in case the file shrank after its size was taken.
    out.resize(size_t(f.gcount()));
    return true;
}

ScriptParseResult readInputScriptFile(const std::string& path) {
    ScriptParseResult r;
    std::string text, error;
    if (!readTextFile(path, kMaxScriptBytes, text, error)) {
        r.error = path + ": " + error;
        return r;
    }
    r = parseInputScript(text);
    if (!r.ok()) r.error = path + ": " + r.error;
    return r;
}

bool writeTextFile(const std::string& path, const std::string& text, std::string& error) {
    const std::string temp = path + ".part";
    {
        // The enclosing block closes the stream before the rename; some systems refuse to rename
        // an open file.
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        f << text;
        // Buffered text may reach the disk only here, so the stream is tested after the flush.
        f.flush();
        if (!f) {
            error = "cannot write " + temp + ": " + std::strerror(errno);
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "cannot write " + path + ": " + ec.message();
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace cc
