/*
 * Keeps a list of scene builders and switches between them in two steps. loadScene() only notes
 * the index of the wanted scene in pending_; applyPendingLoad() later unloads the old scene and
 * runs the new builder. Scenes are never removed from the list, so a noted index stays valid.
 */
#include "platform/engine/scene_manager.h"

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace cc {

void SceneManager::registerScene(std::string name, int buildIndex, SceneBuilder builder) {
    if (int i = indexOf(name); i >= 0) {
        // Replaces the entry in place, so a pending index to this name now loads the new builder.
        scenes_[size_t(i)] = {std::move(name), buildIndex, std::move(builder)};
        return;
    }
    scenes_.push_back({std::move(name), buildIndex, std::move(builder)});
}

int SceneManager::indexOf(std::string_view name) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return int(i);
    return -1;
}

// With a build index registered under two names, the first one registered wins.
int SceneManager::indexOf(int buildIndex) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].buildIndex == buildIndex) return int(i);
    return -1;
}

bool SceneManager::hasScene(std::string_view name) const { return indexOf(name) >= 0; }
bool SceneManager::hasScene(int buildIndex) const { return indexOf(buildIndex) >= 0; }

bool SceneManager::loadScene(std::string_view name) {
    const int i = indexOf(name);
    if (i < 0) {
        logWarning(std::string("no scene named \"") + std::string(name) + "\"");
        return false;
    }
    // A later request before the load is carried out replaces this one.
    pending_ = i;
    return true;
}

bool SceneManager::loadScene(int buildIndex) {
    const int i = indexOf(buildIndex);
    if (i < 0) {
        logWarning("no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    pending_ = i;
    return true;
}

std::vector<std::string> SceneManager::sceneNames() const {
    std::vector<std::string> out;
    for (auto& e : scenes_) out.push_back(e.name);
    return out;
}

void SceneManager::applyPendingLoad(World& world) {
    if (pending_ < 0) return;
    const Entry e = scenes_[size_t(pending_)];  // a copy: a builder may register scenes
    // Cleared before the builder runs, so a load the builder itself requests stays pending for the
    // next call.
    pending_ = -1;
    world.unloadScene();
    current_ = e.name;
    currentIndex_ = e.buildIndex;
    ++loads_;
    World::ConstructionScope scope(world);
    if (e.builder) e.builder(world);
}

}  // namespace cc
