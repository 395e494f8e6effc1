#pragma once
// Tests that need something of the machine (an OpenGL ES 3 context, a sound device, a CJK font)
// skip only when the environment says that thing may be missing: CC_TEST_ALLOW_MISSING holds a
// comma-separated list of "gl", "audio", "font" (or "all"). Anywhere else, CI included, a missing
// facility fails the test, so a broken driver can never turn the renderer tests into silent skips.
//
//     if (!host) CC_MISSING("gl", "no OpenGL ES 3 context: " << error);

#include <gtest/gtest.h>

namespace cc::test {

// True when CC_TEST_ALLOW_MISSING names the facility (or "all").
bool mayBeMissing(const char* facility);

}  // namespace cc::test

#define CC_MISSING(facility, message)                                                                 \
    do {                                                                                              \
        if (::cc::test::mayBeMissing(facility)) {                                                     \
            GTEST_SKIP() << message;                                                                  \
        } else {                                                                                      \
            FAIL() << message << " (set CC_TEST_ALLOW_MISSING=" facility " where this machine may lack it)"; \
        }                                                                                             \
    } while (0)
