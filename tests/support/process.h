#pragma once
// Runs the closecall executable (or any program) for end-to-end tests and captures its output.

#include <string>
#include <vector>

namespace cc::test {

struct ProcessResult {
    int exitCode = -1;  // 128 + signal when killed
    std::string out;
    std::string err;
};

// Runs program with args (no shell); stdin is /dev/null. extraEnv entries ("NAME=value") are added
// to the inherited environment, replacing entries of the same name.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv = {});
// The game binary under test (CC_BINARY, set by CTest).
std::string gameBinary();
std::string sourceDir();
std::string readFile(const std::string& path);

}  // namespace cc::test
