#pragma once
// The process's resident memory as the kernel counts it (Linux /proc/self/status), for summaries
// and benchmarks. Both read 0 where the figure is not available.

#include <cstdint>

namespace cc {

int64_t residentBytes();      // VmRSS: resident now
int64_t peakResidentBytes();  // VmHWM: the most that was resident at once
double processCpuSeconds();   // user + system time of every thread so far
double threadCpuSeconds();    // CPU time of the calling thread so far (unaffected by other load)

}  // namespace cc
