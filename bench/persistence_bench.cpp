// What saving costs: a unit write (index rebuild plus a durable flush of the whole store) with a
// full garage's worth of items, a mirrored read, and loading the store file at start-up.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "persistence/save_game_manager.h"
#include "persistence/save_helper.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/headless/headless_host.h"
#include "platform/store/manual_time_source.h"
#include "platform/store/preference_file.h"
#include "platform/store/preference_store.h"
#include "platform/store/settings_store.h"
#include "platform/store/trusted_clock.h"

namespace cc {
namespace {

namespace fs = std::filesystem;

// The process id in the name keeps runs going on at the same time apart, and clearing the folder
// first means each benchmark starts with nothing stored. Declare it before whatever writes into
// the folder: locals are destroyed in reverse, so the folder is then removed last.
struct BenchDir {
    BenchDir()
        : path((fs::temp_directory_path() / ("closecall-bench-" + std::to_string(::getpid()))).string()) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~BenchDir() { fs::remove_all(path); }
    std::string path;
};

// 39 cars with levels, paint, wheels and vinyl unlocks: about 1200 unit items.
void fillGarage() {
    // Each car stores 3 levels, 7 colours, 10 wheels and 10 vinyls, 30 items, so 39 cars make
    // 1170.
    for (int car = 1; car <= 39; ++car) {
        SaveGameManager::saveSpeedLevelForCar(car, 3);
        SaveGameManager::saveHandlingLevelForCar(car, 2);
        SaveGameManager::saveBrakingLevelForCar(car, 1);
        for (int n = 0; n < 7; ++n) SaveGameManager::saveColorAvailableForCar(n, car, true);
        for (int n = 0; n < 10; ++n) SaveGameManager::saveWheelAvailableForCar(n, car, true);
        for (int n = 0; n < 10; ++n) SaveGameManager::saveVinylAvailableForCar(n, car, true);
    }
}

// Members are built in the order they are declared, whatever the initialiser list says: time, host
// and prefs come before the settings and clock that use them, and the binding comes last, over
// four finished objects. Destruction runs the other way, so the binding ends while all it points
// to still exists. Keep that order when adding a member.
struct BoundSaveData {
    explicit BoundSaveData(const std::string& dir)
        : prefs(dir), settings(prefs), clock(&prefs, time), binding({&prefs, &settings, &clock, &host}) {}
    ManualTimeSource time{DateTime::fromCivil(2024, 6, 1, 12), 0};
    HeadlessHost host;
    PreferenceStore prefs;
    SettingsStore settings;
    TrustedClock clock;
    ScopedSaveGameBinding binding;
};

void BM_UnitWriteWithFullGarage(benchmark::State& state) {
    BenchDir dir;
    BoundSaveData data(dir.path);
    fillGarage();
    int level = 0;
    // The level runs 1, 2, 3, 0 and round again, so each write changes the stored value; even the
    // first differs from the 3 that fillGarage left for car 5.
    for (auto _ : state) SaveGameManager::saveSpeedLevelForCar(5, ++level % 4);
    state.counters["storeBytes"] = double(fs::file_size(dir.path + "/preferences.txt"));
}
BENCHMARK(BM_UnitWriteWithFullGarage)->Unit(benchmark::kMillisecond);

void BM_MirroredRead(benchmark::State& state) {
    BenchDir dir;
    BoundSaveData data(dir.path);
    SecureSaveGameManager::saveTrafficDensity(0.6f);
    for (auto _ : state) benchmark::DoNotOptimize(SecureSaveGameManager::getTrafficDensity());
}
BENCHMARK(BM_MirroredRead);

void BM_LoadStoreWithFullGarage(benchmark::State& state) {
    BenchDir dir;
    {
        // The inner scope destroys this store before the timing starts, so the loop loads from the
        // folder with no other store open on it.
        BoundSaveData data(dir.path);
        fillGarage();
    }
    for (auto _ : state) {
        // Constructing the store is the load being timed; each pass builds a new one from the same
        // folder, and its destruction falls within the timing too.
        PreferenceStore prefs(dir.path);
        benchmark::DoNotOptimize(prefs.entries().size());
    }
}
BENCHMARK(BM_LoadStoreWithFullGarage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cc
