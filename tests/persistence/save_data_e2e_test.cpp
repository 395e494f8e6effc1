// The executable's save data across runs: what one headless run stores, the next one reads.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "persistence/save_game_manager.h"
#include "persistence/save_helper.h"
#include "persistence/secure_save_game_manager.h"
#include "persistence/string_encryptor.h"
#include "platform/headless/headless_host.h"
#include "platform/store/device_stores.h"
#include "platform/store/preference_file.h"
#include "support/process.h"
#include "support/test_world.h"

namespace cc {
namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode;
    std::string summary, err;
    // The integer value of a summary key, or nothing when absent or null.
    std::optional<int64_t> number(const std::string& key) const {
        std::smatch m;
        if (!std::regex_search(summary, m, std::regex("\"" + key + "\": (-?[0-9]+)"))) return std::nullopt;
        return std::stoll(m[1]);
    }
};

GameRun runGame(const std::string& dataDir, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--headless", "--frames", "3", "--data-dir", dataDir, "--summary", "-"};
    args.insert(args.end(), extra.begin(), extra.end());
    const auto r = test::runProcess(test::gameBinary(), args);
    return {r.exitCode, r.out, r.err};
}

// Opens the data directory the way the game does, for one look or change between runs.
struct Session {
    explicit Session(const std::string& dir)
        : stores(dir), binding({&stores.preferences, &stores.settings, &stores.clock, &host}) {}
    DeviceStores stores;
    HeadlessHost host;
    ScopedSaveGameBinding binding;
};

TEST(SaveDataEndToEnd, WhatOneRunSavesTheNextReadsBack) {
    test::TempDir dir;
    GameRun first = runGame(dir.path);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.number("totalMoney"), 0);
    DateTime firstPlayed;
    {
        Session s(dir.path);
        EXPECT_EQ(s.stores.preferences.loadResult(), PreferenceStore::LoadResult::LOADED);
        EXPECT_TRUE(SecureSaveGameManager::getInstalledAfter19());
        EXPECT_FALSE(SecureSaveGameManager::getCityHas2X());
        firstPlayed = SecureSaveGameManager::getFirstPlayedDate();
        EXPECT_LT(std::abs(SecureSaveGameManager::trustedNow().secondsSince(firstPlayed)), 120.0);
        SaveGameManager::saveTotalMoney(-5, true);  // a wrapped total, as an old version could leave
        SaveGameManager::saveBestSprintScoreNormal(4321.5f);
    }
    GameRun second = runGame(dir.path);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.number("totalMoney"), 100000);
    GameRun third = runGame(dir.path);
    EXPECT_EQ(third.number("totalMoney"), 100000);  // the second run's save, read back
    Session s(dir.path);
    EXPECT_EQ(SecureSaveGameManager::getFirstPlayedDate(), firstPlayed);  // read, not stored again
    EXPECT_EQ(SaveGameManager::getBestSprintScoreNormal(), 4321.5f);
}

TEST(SaveDataEndToEnd, AHandEditedMirroredValueReadsAsItsDefault) {
    test::TempDir dir;
    const std::vector<std::string> shortScreen{"--size", "1280x719"};  // default quality LOW
    {
        Session s(dir.path);
        SecureSaveGameManager::saveGoogleGFXQuality(GfxQuality::HIGH);
        SaveHelper::WriteToDisc();
    }
    EXPECT_EQ(runGame(dir.path, shortScreen).number("gfxQuality"), 1);
    // Edit the control copy in the file with a text editor's eye: swap its value for the
    // scrambled text of "0".
    const std::string path = dir.path + "/preferences.txt";
    std::string text = test::readFile(path);
    const std::string line = PreferenceFile::escape(SaveHelper::controlKeyOf("aavve3vvh3hn")) + "=";
    const size_t at = text.find("\n" + line);
    ASSERT_NE(at, std::string::npos);
    const size_t valueAt = at + 1 + line.size();
    text.replace(valueAt, text.find('\n', valueAt) - valueAt, *StringEncryptor::EncryptStrControl("0"));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    const GameRun edited = runGame(dir.path, shortScreen);
    ASSERT_EQ(edited.exitCode, 0) << edited.err;
    EXPECT_EQ(edited.number("gfxQuality"), 0);
    EXPECT_EQ(runGame(dir.path).number("gfxQuality"), 1);  // on a 720-pixel screen the default is HIGH
}

TEST(SaveDataEndToEnd, AGarbledStoreFileIsKeptAsideAndTheGameStarts) {
    test::TempDir dir;
    const std::string garbage = "closecall-preferences 1\n_hostSetting_totalMoney=5\x01\n";
    std::ofstream(dir.path + "/preferences.txt", std::ios::binary) << garbage;
    const GameRun r = runGame(dir.path);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("damaged"), std::string::npos) << r.err;
    EXPECT_EQ(r.number("totalMoney"), 0);
    std::vector<std::string> aside;
    for (const auto& e : fs::directory_iterator(dir.path))
        if (e.path().filename().string().starts_with("preferences.txt.unreadable-"))
            aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(test::readFile(aside[0]), garbage);
    Session s(dir.path);
    EXPECT_EQ(s.stores.preferences.loadResult(), PreferenceStore::LoadResult::LOADED);
    EXPECT_GT(SecureSaveGameManager::getFirstPlayedDate(), DateTime::fromCivil(2000, 1, 1));
}

}  // namespace
}  // namespace cc
