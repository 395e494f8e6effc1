#include "content/audio/sound_manager_builder.h"

#include <string>
#include <string_view>
#include <vector>

#include "audio/sound_manager.h"
#include "content/audio/audio_content.h"
#include "platform/engine/world.h"

namespace cc {

namespace {

constexpr const char* kRainClip = "sfx/rain";

bool inSoundList(std::string_view path, std::string_view listName) {
    for (const SoundListInfo& l : kSoundLists)
        if (listName == l.name) return path.starts_with(l.prefix) && path.substr(std::string_view(l.prefix).size()).starts_with("/");
    return false;
}

// What the scene can never play stays out of memory and out of the sound device: the rain and its
// thunder where it does not rain, the radio outside the police chase.
bool scenePlays(const SoundSceneOptions& o, std::string_view path) {
    if (!o.rain && (path == kRainClip || inSoundList(path, "thunderSounds"))) return false;
    return o.policeRadio || !inSoundList(path, "policeRadioSounds");
}

}  // namespace

SoundManager* buildSoundManager(World& world, const SoundSceneOptions& o) {
    // Every clip the scene may play is made (on worker threads) or read from the sound cache now,
    // so none is synthesised on the main thread while the scene runs.
    std::vector<std::string> paths = sceneAudioPaths(o.race);
    std::erase_if(paths, [&](const std::string& p) { return !scenePlays(o, p); });
    prepareAudio(paths);
    // The manager wakes when this scope closes, after its sources and lists are set.
    World::ConstructionScope scope(world);
    GameObject* obj = world.createObject("SoundManager");
    auto* sm = obj->addComponent<SoundManager>();
    auto source = [&](const char* name, const char* clip = nullptr, bool loop = false) {
        GameObject* child = world.createObject(name, &obj->transform());
        auto* s = child->addComponent<AudioSource>();
        if (clip) s->clip = world.resources().clip(clip);
        s->loop = loop;
        return s;
    };
    sm->audioGUIFuuyt = source("audioGUIFuuyt", "sfx/gui/swoosh");
    sm->audioGUICoin = source("audioGUICoin", "sfx/gui/coin", true);
    sm->audioPurchaseSuccess = source("audioPurchaseSuccess", "sfx/gui/purchase");
    if (!o.race) return sm;

    sm->audioCarEngine = source("audioCarEngine", nullptr, true);
    sm->audioCarHorn = source("audioCarHorn", nullptr, true);
    sm->audioOurAmbulanceSiren = source("audioOurAmbulanceSiren", o.playerSiren, true);
    sm->audioCrash = source("audioCrash");
    sm->audioHorns = source("audioHorns");
    sm->audioHits = source("audioHits");
    sm->audioSkid = source("audioSkid");
    sm->audioTrafficPass = source("audioTrafficPass");
    sm->audioBackFire = source("audioBackFire");
    sm->audioBlowOff = source("audioBlowOff");
    sm->audioPoliceRadio = source("audioPoliceRadio");
    sm->audioThunder = source("audioThunder");
    sm->audioSourceInGameMusic = source("audioSourceInGameMusic", nullptr, true);
    if (o.rain) sm->audioRain = source("audioRain", kRainClip, true);

    sm->crashSounds = soundList(world, "crashSounds");
    sm->blowOffSounds = soundList(world, "blowOffSounds");
    sm->backfireSounds = soundList(world, "backfireSounds");
    sm->skidSounds = soundList(world, "skidSounds");
    sm->hitSounds = soundList(world, "hitSounds");
    sm->carHornSounds = soundList(world, "carHornSounds");
    sm->minibusHornSounds = soundList(world, "minibusHornSounds");
    sm->truckHornSounds = soundList(world, "truckHornSounds");
    sm->trafficPassSounds = soundList(world, "trafficPassSounds");
    if (o.policeRadio) sm->policeRadioSounds = soundList(world, "policeRadioSounds");
    if (o.rain) sm->thunderSounds = soundList(world, "thunderSounds");
    return sm;
}

AudioSource* addCarAudioSource(World& world, GameObject& car, const char* childName, const char* clipPath, bool loop) {
    GameObject* child = world.createObject(childName, &car.transform());
    auto* s = child->addComponent<AudioSource>();
    if (clipPath) s->clip = world.resources().clip(clipPath);
    s->loop = loop;
    return s;
}

}  // namespace cc
