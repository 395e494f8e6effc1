// The include layers of src/: every quoted include names a folder its file's layer may use.
//   platform/ (engine layer)  platform only; never a host, the game, content, tools or app
//   platform/sdl, /headless   the engine layer and their own host
//   core/                     core and the engine layer: the race-wide state every folder uses
//   game folders              core, other game folders, the engine layer; never assembly, a host,
//                             content, tools or app
//   assembly/                 the game and the engine layer (it assembles the race scene)
//   content/                  the game and the engine layer; never a host, tools or app
//   tools/                    everything but app; app/ picks the host
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace cc {
namespace {

namespace fs = std::filesystem;

const std::set<std::string> kGameFolders = {"car",       "road",        "traffic", "race",  "garage", "modeselect",
                                            "menus", "economy",   "persistence", "audio",   "localisation"};

// The layer of a path relative to src/ ("car/car_mover.h" → "game").
std::string layerOf(const std::string& path) {
    const std::string top = path.substr(0, path.find('/'));
    if (top == "platform") {
        const size_t a = path.find('/') + 1;
        const std::string sub = path.substr(a, path.find('/', a) - a);
        return sub == "sdl" || sub == "headless" ? "host:" + sub : "platform";
    }
    if (kGameFolders.count(top)) return "game";
    return top;  // core, assembly, content, tools, app, or a file at the top (game_library.cpp)
}

bool mayInclude(const std::string& from, const std::string& to) {
    if (from == to) return true;
    if (to == "platform") return true;  // every layer stands on the engine layer
    if (from == "platform" || from.rfind("host:", 0) == 0) return false;
    if (to.rfind("host:", 0) == 0) return from == "app";
    if (from == "core") return false;
    if (to == "core" || to == "game") return true;  // the game, assembly, content, tools and app
    if (to == "assembly") return from == "content" || from == "tools" || from == "app";
    if (to == "content") return from == "tools" || from == "app";
    if (to == "tools") return from == "app";
    return false;
}

struct Include {
    std::string file, included;
};

std::vector<Include> wrongIncludes(const fs::path& src) {
    std::vector<Include> wrong;
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string rel = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, include) && std::string(m[1]).find('/') != std::string::npos &&
                !mayInclude(layerOf(rel), layerOf(m[1])))
                wrong.push_back({rel, m[1]});
    }
    return wrong;
}

TEST(IncludeLayers, TheRulesThemselves) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    const Case cases[] = {
        {"core/game_state_manager.cpp", "platform/engine/world.h", true},
        {"core/game_state_manager.cpp", "car/car_mover.h", false},
        {"core/game_state_manager.cpp", "persistence/save_game_manager.h", false},
        {"car/car_mover.cpp", "core/game_state_manager.h", true},
        {"car/car_mover.cpp", "race/hud_manager.h", true},
        {"car/car_mover.cpp", "assembly/race_setup.h", false},
        {"race/hud_manager.cpp", "content/hud/race_hud_builder.h", false},
        {"race/hud_manager.cpp", "platform/sdl/sdl_host.h", false},
        {"race/hud_manager.cpp", "tools/run_summary.h", false},
        {"platform/engine/world.cpp", "core/game_state_manager.h", false},
        {"platform/ui/ui_root.cpp", "platform/headless/headless_host.h", false},
        {"platform/sdl/sdl_host.cpp", "platform/render/camera.h", true},
        {"assembly/game_state_manager.cpp", "car/car_mover.h", true},
        {"content/scenes/race_scene.cpp", "assembly/race_setup.h", true},
        {"content/scenes/race_scene.cpp", "tools/run_summary.h", false},
        {"tools/run_summary.cpp", "content/game_content.h", true},
        {"app/game_app.cpp", "platform/sdl/sdl_host.h", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mayInclude(layerOf(c.from), layerOf(c.to)), c.allowed) << c.from << " → " << c.to;
}

TEST(IncludeLayers, EverySourceFileIncludesOnlyWhatItsLayerMayUse) {
    const fs::path src = CC_SRC_DIR;
    ASSERT_TRUE(fs::is_directory(src / "core")) << src;
    std::string report;
    for (const Include& i : wrongIncludes(src))
        report += i.file + " includes " + i.included + " (" + layerOf(i.file) + " may not use " + layerOf(i.included) + ")\n";
    EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
}  // namespace cc
