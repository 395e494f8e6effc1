/*
 * Turns the arguments into options and takes one of four exits: status 2 for a refused command
 * line, 0 after printing the usage or the version, otherwise whatever runGame returns.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_app.h"
#include "platform/engine/heap.h"

namespace cc {
extern const char* const kBuildId;  // the commit and build type, written by the build
}

int main(int argc, char** argv) {
    cc::keepHeapCompact();
    // Starts at argv + 1 because argv[0] is the program name, not an option.
    std::vector<std::string> args(argv + 1, argv + argc);
    const cc::ParseResult parsed = cc::parseCommandLine(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "closecall: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(cc::usageText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("closecall %s (build %s)\n", CC_VERSION, cc::kBuildId);
        return 0;
    }
    return cc::runGame(parsed.options);
}
