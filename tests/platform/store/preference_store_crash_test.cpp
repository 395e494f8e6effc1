// A process saving changing values is killed at random moments; every time, the file it leaves
// loads, and it holds exactly the values of one complete flush, never a mix or a torn value.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "platform/store/preference_store.h"
#include "support/test_world.h"

namespace cc {
namespace {

constexpr int kKeys = 40;

std::string keyOf(int k) { return "item" + std::to_string(k); }

// Generation g's value of key k, or nothing (the key is deleted in that generation). Lengths and
// bytes that need escaping vary with g, so the file's size and layout change on every flush.
std::optional<std::string> valueOf(uint64_t g, int k) {
    if ((g + uint64_t(k)) % 7 == 0) return std::nullopt;
    std::string v = std::to_string(g) + ":" + std::to_string(k);
    v.append(size_t((g * 31 + uint64_t(k) * 17) % 90), char('a' + (g + uint64_t(k)) % 26));
    if (g % 3 == 0) v += "=\n\\";
    return v;
}

// Saves ever-newer generations; after each flush returns, one byte on `done` says so.
[[noreturn]] void saveForever(const std::string& dir, int done) {
    PreferenceStore store(dir);
    uint64_t g = std::stoull(store.getString("generation", "0"));
    for (;;) {
        ++g;
        store.setString("generation", std::to_string(g));
        for (int k = 0; k < kKeys; ++k) {
            if (auto v = valueOf(g, k)) {
                store.setString(keyOf(k), *v);
            } else {
                store.deleteKey(keyOf(k));
            }
        }
        store.flush();
        if (::write(done, "f", 1) != 1) _exit(1);
    }
}

// Waits for one flush report; false after 20 s without one.
bool awaitFlush(int fd) {
    pollfd p{fd, POLLIN, 0};
    char c;
    return poll(&p, 1, 20000) == 1 && ::read(fd, &c, 1) == 1;
}

TEST(PreferenceStoreCrash, EveryKillLeavesOneWholeFlush) {
    test::TempDir dir;
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    uint64_t lastGeneration = 0;
    for (int round = 0; round < 300; ++round) {
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(done[0]);
            saveForever(dir.path, done[1]);
        }
        close(done[1]);
        // A third of the kills come at any moment from the child's start; the others after it
        // reported one or two finished flushes, so they land during or between later ones.
        const int flushesToAwait = round % 3;
        for (int i = 0; i < flushesToAwait; ++i) ASSERT_TRUE(awaitFlush(done[0])) << "round " << round;
        usleep(useconds_t(delayMicros(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(done[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        PreferenceStore store(dir.path);
        ASSERT_TRUE(store.loadResult() == PreferenceStore::LoadResult::LOADED ||
                    (lastGeneration == 0 && store.loadResult() == PreferenceStore::LoadResult::FRESH))
            << "round " << round;
        const uint64_t g = std::stoull(store.getString("generation", "0"));
        if (flushesToAwait > 0) {
            ASSERT_GT(g, lastGeneration) << "round " << round << ": a finished flush was lost";
        } else {
            ASSERT_GE(g, lastGeneration) << "round " << round << ": a finished flush was lost";
        }
        for (int k = 0; k < kKeys; ++k) {
            const std::string* v = store.find(keyOf(k));
            const auto want = g == 0 ? std::nullopt : valueOf(g, k);
            ASSERT_EQ(v != nullptr, want.has_value()) << "round " << round << " key " << k;
            if (v) {
                ASSERT_EQ(*v, *want) << "round " << round << " key " << k;
            }
        }
        lastGeneration = g;
    }
}

}  // namespace
}  // namespace cc
