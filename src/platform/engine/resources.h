#pragma once
// Resources by path ("cars/car5", "carMat/car25/car25_body_n_3", "music/4"). Content registers a
// factory for an exact path or for every path under a prefix ("carMat/*"); the first request
// generates the resource and later ones share it. An unknown path returns null and is reported once
// in debug builds; callers skip what is missing.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/audio_clip.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_asset.h"
#include "platform/engine/texture.h"

namespace cc {

class World;
class GameObject;

// Builds a prefab's hierarchy and components under root (created by instantiate and named after the
// last segment of the path, which a builder registered for a prefix uses to tell its variants apart).
using PrefabBuilder = std::function<void(World&, GameObject& root)>;

// Values by path: "a/b" names one path, "a/*" every path under "a/"; the exact path wins, then the
// longest prefix.
template <class V>
class PathTable {
public:
    void add(std::string path, V value) {
        if (path.size() >= 2 && path.ends_with("/*")) prefixes_.emplace_back(path.substr(0, path.size() - 1), std::move(value));
        else exact_[std::move(path)] = std::move(value);
    }
    const V* lookup(std::string_view path) const {
        if (auto it = exact_.find(std::string(path)); it != exact_.end()) return &it->second;
        const V* best = nullptr;
        size_t bestLen = 0;
        for (auto& [prefix, v] : prefixes_)
            if (path.starts_with(prefix) && prefix.size() >= bestLen) {
                best = &v;
                bestLen = prefix.size();
            }
        return best;
    }

private:
    std::unordered_map<std::string, V> exact_;
    std::vector<std::pair<std::string, V>> prefixes_;
};

template <class T>
class ResourceStore {
public:
    using Factory = std::function<std::shared_ptr<T>(std::string_view path)>;

    // path "a/b" names one resource; "a/*" names every path under "a/".
    void add(std::string path, Factory f) { factories_.add(std::move(path), std::move(f)); }
    // As add, but what the factory makes is not kept here: the factory keeps (or drops) it itself,
    // so a large resource nobody holds any more can leave memory (music tracks).
    void addTransient(std::string path, Factory f) { transient_.add(std::move(path), std::move(f)); }
    // A resource made already (generated elsewhere, or a test fixture).
    void put(std::string path, std::shared_ptr<T> value) { cache_[std::move(path)] = std::move(value); }

    std::shared_ptr<T> get(std::string_view path) {
        if (auto it = cache_.find(std::string(path)); it != cache_.end()) return it->second;
        if (const Factory* t = transient_.lookup(path)) return (*t)(path);
        const Factory* f = factories_.lookup(path);
        std::shared_ptr<T> made = f ? (*f)(path) : nullptr;
        if (made || f) cache_.emplace(std::string(path), made);
        return made;
    }
    bool known(std::string_view path) const {
        return cache_.count(std::string(path)) || factories_.lookup(path) || transient_.lookup(path);
    }
    // Drops the one kept for path (it stays alive while others hold it); a later get makes it anew.
    void forget(std::string_view path) { cache_.erase(std::string(path)); }
    void clearCache() { cache_.clear(); }
    size_t cachedCount() const { return cache_.size(); }

private:
    PathTable<Factory> factories_;
    PathTable<Factory> transient_;
    std::unordered_map<std::string, std::shared_ptr<T>> cache_;
};

class Resources {
public:
    void registerPrefab(std::string path, PrefabBuilder builder) { prefabs_.add(std::move(path), std::move(builder)); }
    const PrefabBuilder* prefab(std::string_view path) const { return prefabs_.lookup(path); }

    ResourceStore<Material>& materials() { return materials_; }
    ResourceStore<Mesh>& meshes() { return meshes_; }
    ResourceStore<Texture>& textures() { return textures_; }
    ResourceStore<Sprite>& sprites() { return sprites_; }
    ResourceStore<AudioClip>& clips() { return clips_; }
    ResourceStore<TextAsset>& texts() { return texts_; }

    std::shared_ptr<Material> material(std::string_view path) { return report(materials_.get(path), path); }
    std::shared_ptr<Mesh> mesh(std::string_view path) { return report(meshes_.get(path), path); }
    std::shared_ptr<Texture> texture(std::string_view path) { return report(textures_.get(path), path); }
    std::shared_ptr<Sprite> sprite(std::string_view path) { return report(sprites_.get(path), path); }
    std::shared_ptr<AudioClip> clip(std::string_view path) { return report(clips_.get(path), path); }
    std::shared_ptr<TextAsset> text(std::string_view path) { return report(texts_.get(path), path); }

    // Paths asked for and not found (resources and prefabs), each once, in the order first asked.
    const std::vector<std::string>& missingPaths() const { return missing_; }
    void recordMissing(std::string_view path);

private:
    template <class T>
    std::shared_ptr<T> report(std::shared_ptr<T> r, std::string_view path) {
        if (!r) reportMissing(path);
        return r;
    }
    void reportMissing(std::string_view path);

    PathTable<PrefabBuilder> prefabs_;
    ResourceStore<Material> materials_;
    ResourceStore<Mesh> meshes_;
    ResourceStore<Texture> textures_;
    ResourceStore<Sprite> sprites_;
    ResourceStore<AudioClip> clips_;
    ResourceStore<TextAsset> texts_;
    std::vector<std::string> missing_;
};

}  // namespace cc
