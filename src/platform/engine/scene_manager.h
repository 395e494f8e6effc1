#pragma once
// Scenes by name and build index. A load is carried out at the end of the frame: every object not
// kept on load is destroyed, then the scene's builder runs.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cc {

class World;
using SceneBuilder = std::function<void(World&)>;

class SceneManager {
public:
    void registerScene(std::string name, int buildIndex, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    bool hasScene(int buildIndex) const;

    // Requests a load at the end of this frame; false (and nothing happens) for an unknown scene.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    bool loadPending() const { return pending_ >= 0; }

    const std::string& currentSceneName() const { return current_; }
    int currentBuildIndex() const { return currentIndex_; }
    int sceneLoadCount() const { return loads_; }
    std::vector<std::string> sceneNames() const;

    // Carries out a requested load now (the world does this at the end of each frame).
    void applyPendingLoad(World& world);

private:
    struct Entry {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };
    int indexOf(std::string_view name) const;
    int indexOf(int buildIndex) const;

    std::vector<Entry> scenes_;
    int pending_ = -1;
    std::string current_;
    int currentIndex_ = -1;
    int loads_ = 0;
};

}  // namespace cc
