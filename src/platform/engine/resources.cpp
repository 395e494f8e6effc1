#include "platform/engine/resources.h"

#include <string>

#include "platform/engine/log.h"

namespace cc {

void Resources::registerPrefab(std::string path, PrefabBuilder builder) {
    if (path.size() >= 2 && path.ends_with("/*"))
        prefabPrefixes_.emplace_back(path.substr(0, path.size() - 1), std::move(builder));
    else prefabs_[std::move(path)] = std::move(builder);
}

const PrefabBuilder* Resources::prefab(std::string_view path) const {
    if (auto it = prefabs_.find(std::string(path)); it != prefabs_.end()) return &it->second;
    const PrefabBuilder* best = nullptr;
    size_t bestLen = 0;
    for (auto& [prefix, b] : prefabPrefixes_)
        if (path.starts_with(prefix) && prefix.size() >= bestLen) {
            best = &b;
            bestLen = prefix.size();
        }
    return best;
}

void Resources::reportMissing(std::string_view path) {
    debugReport(std::string("missing resource \"") + std::string(path) + "\"");
}

}  // namespace cc
