#pragma once
// The temporary name a file is written under before it is renamed into place: "<path>.tmp-<pid>-<n>",
// the writer's process id and a count shared by its threads. Two games, or two threads of one,
// writing the same file never share a temporary, and a file at any other name is never touched.

#include <optional>
#include <string>
#include <string_view>

namespace cc {

std::string temporaryName(const std::string& path);
// Whether `name` is a temporary of the file called `fileName` (both without folders), and then the
// process id of its writer (0 when the name does not give one); nothing for any other name.
std::optional<long> temporaryNameWriter(std::string_view name, std::string_view fileName);

}  // namespace cc
