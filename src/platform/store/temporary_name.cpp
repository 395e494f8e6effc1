/*
 * Builds temporary file names and recognises them again, with kMark shared by both directions so
 * that they agree.
 */
#include "platform/store/temporary_name.h"

#include <unistd.h>

#include <atomic>
#include <charconv>

namespace cc {

namespace {
constexpr std::string_view kMark = ".tmp-";
}

std::string temporaryName(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    std::string name = path;
    name.append(kMark).append(std::to_string(long(::getpid()))).append("-").append(std::to_string(counter++));
    return name;
}

std::optional<long> temporaryNameWriter(std::string_view name, std::string_view fileName) {
    if (!name.starts_with(fileName) || !name.substr(fileName.size()).starts_with(kMark)) return std::nullopt;
    const std::string_view rest = name.substr(fileName.size() + kMark.size());
    long pid = 0;
    const auto [end, err] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    // Text after the process id is not checked: for "a.txt", "a.txt.tmp-42-7" gives 42 and
    // "a.txt.tmp-x" gives 0, still a temporary.
    return err == std::errc() && pid > 0 ? pid : 0;
}

}  // namespace cc
