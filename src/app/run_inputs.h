#pragma once
// What --input, --record and --replay add to a run: the script it plays, and for a replay the
// options, seed, screen, clock and starting progress of the run it repeats.

#include <cstdint>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "tools/script/input_script.h"

namespace cc {

struct RunInputs {
    InputScript script;        // played into the run (empty without --input or --replay)
    bool replaying = false;
    std::string scratchDir;    // a temporary data folder this run made (removed at the end)

    RunInputs() = default;
    RunInputs(const RunInputs&) = delete;  // owns the scratch folder
    RunInputs& operator=(const RunInputs&) = delete;
    ~RunInputs();
};

// Reads the script or recording the options name. A replay turns `o` into the options of the
// recorded run (with the output options given now) and prepares its data folder. False, with one
// line in `error`, when the file or the recording's options are refused: exit 2, nothing ran.
bool prepareRunInputs(Options& o, RunInputs& in, std::string& error);

// The options that shape a run, as a recording's "args" line keeps them (no outputs, no seed).
std::vector<std::string> recordedArgs(const Options& o);

}  // namespace cc
