#include "platform/sdl/openal_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace cc {

namespace {
constexpr int kMaxSources = 64;
ALCdevice* alDevice(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* alContext(void* p) { return static_cast<ALCcontext*>(p); }

// While it lives, standard error goes nowhere: the sound libraries under OpenAL Soft (ALSA,
// PulseAudio, JACK) print their own complaints when a machine has no sound device, and the game
// reports that itself, once.
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;  // restores the one descriptor it saved
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};
}  // namespace

std::string writeOpenAlCaptureConfig(const std::string& wavPath) {
    std::error_code ec;
    const std::filesystem::path wav = std::filesystem::absolute(wavPath, ec);
    const std::filesystem::path conf =
        std::filesystem::temp_directory_path(ec) / ("closecall-alsoft-" + std::to_string(getpid()) + ".conf");
    std::ofstream f(conf, std::ios::trunc);
    f << "[general]\ndrivers = wave\nchannels = stereo\nfrequency = 44100\nsample-type = int16\n"
         "[wave]\nfile = "
      << wav.string() << "\n";
    return f ? conf.string() : std::string();
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::open(const std::string& captureWav, std::string& error) {
    std::unique_ptr<OpenAlDevice> d(new OpenAlDevice());
    if (!captureWav.empty()) {
        d->configPath_ = writeOpenAlCaptureConfig(captureWav);
        if (d->configPath_.empty()) {
            error = "cannot write the OpenAL configuration for the capture " + captureWav;
            return nullptr;
        }
        // OpenAL Soft reads its configuration when the first device opens.
        setenv("ALSOFT_CONF", d->configPath_.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
        d->capturing_ = true;
    }
    setenv("ALSOFT_LOGLEVEL", "0", 0);  // OpenAL Soft's own log stays quiet unless asked for
    {
        QuietStandardError quiet;
        d->device_ = alcOpenDevice(nullptr);
        // OpenAL Soft's output limiter keeps a crowded mix from clipping, as the software mixer's does.
        // No source feeds an effect slot, so the voices need no sends (their state is most of the
        // context's memory).
        const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
        if (d->device_) d->context_ = alcCreateContext(alDevice(d->device_), attributes);
    }
    if (!d->device_) {
        error = "no OpenAL sound device";
        return nullptr;
    }
    if (!d->context_ || !alcMakeContextCurrent(alContext(d->context_))) {
        error = "cannot create an OpenAL context";
        return nullptr;
    }
    d->loopPoints_ = alIsExtensionPresent("AL_SOFT_loop_points");
    alDistanceModel(AL_NONE);  // every source is heard at its own gain, wherever it is
    for (int i = 0; i < kMaxSources; ++i) {
        ALuint s = 0;
        alGetError();
        alGenSources(1, &s);
        if (alGetError() != AL_NO_ERROR) break;
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(s, AL_POSITION, 0, 0, 0);
        d->voices_.push_back({0, s, false, nullptr, nullptr});
    }
    if (d->voices_.empty()) {
        error = "OpenAL gave no sources";
        return nullptr;
    }
    return d;
}

void OpenAlDevice::stopStreamThread() {
    {
        std::lock_guard lock(al_);
        stopping_ = true;
    }
    streamWake_.notify_all();
    if (streamThread_.joinable()) streamThread_.join();
}

// Every 40 ms the played buffers of each stream are filled again, and a stream that ran dry (the
// machine too busy for a moment) is started again where it stopped.
void OpenAlDevice::topUpStreams() {
    std::unique_lock lock(al_);
    while (!stopping_) {
        streamWake_.wait_for(lock, std::chrono::milliseconds(40));
        if (stopping_) break;
        for (Voice& v : voices_) {
            if (!v.id || !v.stream) continue;
            v.stream->pump();
            ALint state = AL_STOPPED;
            alGetSourcei(v.source, AL_SOURCE_STATE, &state);
            if (!v.paused && state == AL_STOPPED && !v.stream->finished()) alSourcePlay(v.source);
        }
    }
}

OpenAlDevice::~OpenAlDevice() {
    stopStreamThread();
    std::lock_guard lock(al_);
    if (context_) {
        for (Voice& v : voices_) {
            v.stream.reset();
            alSourceStop(v.source);
            alSourcei(v.source, AL_BUFFER, 0);
            alDeleteSources(1, &v.source);
        }
        for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(alContext(context_));
    }
    if (device_) alcCloseDevice(alDevice(device_));  // the wave backend finishes the file here
    if (!configPath_.empty()) {
        std::error_code ec;
        std::filesystem::remove(configPath_, ec);
    }
}

unsigned OpenAlDevice::bufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) {
        if (it->second.clip.lock() == clip) return it->second.buffer;
        alDeleteBuffers(1, &it->second.buffer);  // a different clip now lives at this address
        buffers_.erase(it);
    }
    if (!clip->hasSamples()) return 0;  // released without a buffer here: nothing to make one from
    ALuint b = 0;
    alGetError();
    alGenBuffers(1, &b);
    alBufferData(b, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->samples.data(),
                 ALsizei(clip->samples.size() * sizeof(int16_t)), clip->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &b);
        return 0;
    }
    const ALint frames = ALint(clip->frames());
    if (loopPoints_ && (clip->loopStart || clip->loopEnd)) {
        const ALint points[2] = {ALint(clip->loopStart), clip->loopEnd ? ALint(clip->loopEnd) : frames};
        if (points[0] < points[1] && points[1] <= frames) alBufferiv(b, AL_LOOP_POINTS_SOFT, points);
        alGetError();
    }
    buffers_[clip.get()] = {b, clip};
    return b;
}

bool OpenAlDevice::adopt(const std::shared_ptr<AudioClip>& clip) {
    if (!clip || !clip->hasSamples() || (clip->channels != 1 && clip->channels != 2) || clip->sampleRate <= 0)
        return false;
    if (!clip->sourceFile.empty()) {
        clip->releaseSamples();  // played from its file
        return true;
    }
    std::lock_guard lock(al_);
    if (!bufferFor(clip)) return false;
    clip->releaseSamples();
    return true;
}

int OpenAlDevice::bufferCount() const {
    std::lock_guard lock(al_);
    return int(buffers_.size());
}

int OpenAlDevice::streamCount() const {
    std::lock_guard lock(al_);
    return int(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id && v.stream; }));
}

OpenAlDevice::Voice* OpenAlDevice::find(VoiceId id) {
    if (!id) return nullptr;
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const OpenAlDevice::Voice* OpenAlDevice::find(VoiceId id) const { return const_cast<OpenAlDevice*>(this)->find(id); }

void OpenAlDevice::release(Voice& v) {
    v.stream.reset();
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    v.id = 0;
    v.paused = false;
    v.clip.reset();
}

VoiceId OpenAlDevice::play(std::shared_ptr<const AudioClip> clip, const VoiceParams& p) {
    if (!clip || clip->frames() == 0 || (clip->channels != 1 && clip->channels != 2) || clip->sampleRate <= 0) return 0;
    std::lock_guard lock(al_);
    Voice* slot = nullptr;
    for (Voice& v : voices_)
        if (!v.id) {
            slot = &v;
            break;
        }
    if (!slot) return 0;
    const bool streamed = !clip->hasSamples() && !clip->sourceFile.empty();
    if (streamed) {
        alSourcei(slot->source, AL_BUFFER, 0);
        alSourcei(slot->source, AL_LOOPING, AL_FALSE);  // the stream wraps at the loop itself
        const double start = std::clamp(p.startSeconds, 0.0, clip->length());
        slot->stream = OpenAlStream::open(*clip, slot->source, p.loop, size_t(start * clip->sampleRate));
        if (!slot->stream) return 0;
        if (!streamThread_.joinable()) streamThread_ = std::thread([this] { topUpStreams(); });
    } else {
        const unsigned buffer = bufferFor(clip);
        if (!buffer) return 0;
        alSourcei(slot->source, AL_BUFFER, ALint(buffer));
        alSourcei(slot->source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    }
    alSourcef(slot->source, AL_GAIN, std::clamp(p.volume, 0.0f, 1.0f));
    alSourcef(slot->source, AL_PITCH, std::clamp(p.pitch, 0.05f, 4.0f));
    if (!streamed && p.startSeconds > 0)
        alSourcef(slot->source, AL_SEC_OFFSET, float(std::min(p.startSeconds, clip->length())));
    alSourcePlay(slot->source);
    slot->id = nextId_++;
    slot->clip = std::move(clip);
    return slot->id;
}

void OpenAlDevice::setVolume(VoiceId id, float volume) {
    std::lock_guard lock(al_);
    if (Voice* v = find(id)) alSourcef(v->source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

void OpenAlDevice::setPitch(VoiceId id, float pitch) {
    std::lock_guard lock(al_);
    if (Voice* v = find(id)) alSourcef(v->source, AL_PITCH, std::clamp(pitch, 0.05f, 4.0f));
}

void OpenAlDevice::setPaused(VoiceId id, bool paused) {
    std::lock_guard lock(al_);
    Voice* v = find(id);
    if (!v || v->paused == paused) return;
    v->paused = paused;
    if (paused) alSourcePause(v->source);
    else alSourcePlay(v->source);
}

void OpenAlDevice::stop(VoiceId id) {
    std::lock_guard lock(al_);
    if (Voice* v = find(id)) release(*v);
}

bool OpenAlDevice::active(VoiceId id) const {
    std::lock_guard lock(al_);
    return find(id) != nullptr;
}

void OpenAlDevice::update(double) {
    std::lock_guard lock(al_);
    for (Voice& v : voices_) {
        if (!v.id || v.paused) continue;
        if (v.stream) {
            if (v.stream->finished()) release(v);  // a stream that ran dry is started again, not ended
            continue;
        }
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) release(v);
    }
    // Now and then the copies of clips nobody holds any more go (a music track of the last race):
    // no voice plays them, since a voice holds its clip.
    if (++updates_ % 300 == 0)
        for (auto it = buffers_.begin(); it != buffers_.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.buffer);
                it = buffers_.erase(it);
            } else {
                ++it;
            }
        }
}

}  // namespace cc
