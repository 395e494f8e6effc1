#pragma once
// How fast a run ran, for the summary: frame times (everything until the picture is shown),
// frames presented per second, start-up and scene-load times, the renderer's work per frame,
// the real-time factor of a headless run and resident memory.

#include <cstdint>
#include <optional>

#include "tools/frame_stats.h"

namespace cc {

struct RunSummary;

struct RunFigures {
    FrameStats frames;
    PresentRate presents;
    bool presenting = false;               // a window host: frames reach a screen
    double startupMs = 0;                  // process start to the first picture shown
    double sceneLoadMs = 0;                // building the first scene and its first frame
    double playFrameMsMax = 0;             // the slowest frame after the first
    double playFrameCpuMsMax = 0;          // the most CPU time the main thread spent on one of them
    int soundsMadeInPlay = 0;              // clips synthesised on the loop's thread after the first frame
    double loopCpuSeconds = 0;             // CPU time of every thread (rasteriser's too) in the frames
    // Renderer work summed over the drawn frames (a window host only).
    int64_t drawnFrames = 0;
    int64_t sceneDrawCalls = 0, interfaceDrawCalls = 0, triangles = 0;
    double interfaceFilledScreens = 0, blendedFilledScreens = 0;
    int64_t fedFrames = 0;                 // drawn frames handed to a software rasteriser in pieces
    // Main-thread seconds summed over the drawn frames: scene and interface submission, the wait
    // for the rasteriser, the swap.
    double sceneSubmitSeconds = 0, interfaceSubmitSeconds = 0, rasteriserWaitSeconds = 0, swapSeconds = 0;

    // Adds frameMsMedian, frameMsP99, fps and the further keys (frameMsMax, playFrameMsMax,
    // playFrameCpuMsMax,
    // soundsMadeInPlay, startupMs,
    // sceneLoadMs, realTimeFactor, cpuMsPerFrame, drawCalls, interfaceDrawCalls, triangles,
    // interfaceFilledScreens, blendedFilledScreens, fedFrameShare, sceneSubmitMs, interfaceSubmitMs,
    // rasteriserWaitMs, swapMs, residentMB, peakResidentMB).
    void fill(RunSummary& s) const;
};

// Seconds since the process started (steady clock, from the first call made during static
// initialisation of the program).
double processSeconds();

}  // namespace cc
