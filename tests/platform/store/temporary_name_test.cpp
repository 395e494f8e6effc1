// Temporary names: each write gets its own, and the store recognises only its own file's
// temporaries (and their writer) when it clears away those that dead writers left.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "platform/store/temporary_name.h"

namespace cc {
namespace {

TEST(TemporaryName, EachWriteHasItsOwnNameBesideTheFile) {
    const std::string a = temporaryName("/data/preferences.txt");
    const std::string b = temporaryName("/data/preferences.txt");
    EXPECT_NE(a, b);
    EXPECT_EQ(a.rfind("/data/preferences.txt.tmp-", 0), 0u) << a;
    EXPECT_EQ(temporaryNameWriter(a.substr(6), "preferences.txt"), long(::getpid())) << a;
}

TEST(TemporaryName, OnlyTheFilesOwnTemporariesAreRecognised) {
    struct Case {
        const char* name;
        std::optional<long> writer;
    };
    const Case cases[] = {
        {"preferences.txt.tmp-123-4", 123L},
        {"preferences.txt.tmp-", 0L},         // a temporary whose writer the name does not give
        {"preferences.txt.tmp-x-1", 0L},
        {"preferences.txt", std::nullopt},
        {"preferences.txt.unreadable-20240101-000000", std::nullopt},
        {"other.txt.tmp-123-4", std::nullopt},
        {"preferences.txt.tmp", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(temporaryNameWriter(c.name, "preferences.txt"), c.writer) << c.name;
}

}  // namespace
}  // namespace cc
