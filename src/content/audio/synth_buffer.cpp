/*
 * Sums synthesised sounds into float channels of a fixed length, shapes them and converts the
 * result to 16-bit samples. The left channel sets the frame count, and an empty right channel
 * marks the buffer as mono. Mixing drops whatever runs past the end, so a sound meant to loop
 * needs a buffer longer than its loop: wrapTail() or crossfadeLoop() uses up that surplus and cuts
 * it off before toClip() measures the peak.
 */
#include "content/audio/synth_buffer.h"

#include <algorithm>
#include <cmath>

#include "content/audio/oscillator.h"

namespace cc::synth {

SynthBuffer SynthBuffer::seconds(double s, bool stereo) { return SynthBuffer(size_t(std::max(0.0, s) * kRate), stereo); }

double SynthBuffer::length() const { return double(frames()) / kRate; }

// The pan becomes an angle from 0 to a quarter turn, and the root-two factor makes the centre
// unity: pan 0 gives gains of 1 and 1, pan -1 about 1.41 and 0.
void SynthBuffer::panGains(float gain, float pan, float& left, float& right) {
    const float a = (std::clamp(pan, -1.0f, 1.0f) + 1) * 0.25f * 3.14159265f;
    left = gain * std::cos(a) * 1.41421356f;
    right = gain * std::sin(a) * 1.41421356f;
}

void SynthBuffer::add(const std::vector<float>& mono, size_t at, float gain, float pan) {
    // Without this check frames() - at would wrap round to a huge unsigned count.
    if (at >= frames()) return;
    const size_t n = std::min(mono.size(), frames() - at);
    if (right.empty()) {
        for (size_t i = 0; i < n; ++i) left[at + i] += mono[i] * gain;
        return;
    }
    float gl, gr;
    panGains(gain, pan, gl, gr);
    for (size_t i = 0; i < n; ++i) {
        left[at + i] += mono[i] * gl;
        right[at + i] += mono[i] * gr;
    }
}

void SynthBuffer::add(const SynthBuffer& o, size_t at, float gain) {
    if (at >= frames()) return;
    const size_t n = std::min(o.frames(), frames() - at);
    for (size_t i = 0; i < n; ++i) {
        left[at + i] += o.left[i] * gain;
        // A mono source goes equally to both sides; a mono buffer takes only the left channel of a
        // stereo source.
        if (!right.empty()) right[at + i] += (o.right.empty() ? o.left[i] : o.right[i]) * gain;
    }
}

float SynthBuffer::peak() const {
    float p = 0;
    for (float x : left) p = std::max(p, std::fabs(x));
    for (float x : right) p = std::max(p, std::fabs(x));
    return p;
}

void SynthBuffer::scale(float g) {
    for (float& x : left) x *= g;
    for (float& x : right) x *= g;
}

void SynthBuffer::normalize(float peakTarget) {
    const float p = peak();
    if (p > 1e-9f) scale(peakTarget / p);
}

void SynthBuffer::fadeEdges(double inSeconds, double outSeconds) {
    const size_t n = frames();
    const size_t fi = std::min(n, size_t(inSeconds * kRate)), fo = std::min(n, size_t(outSeconds * kRate));
    for (size_t i = 0; i < fi; ++i) {
        const float g = float(i) / float(fi);
        left[i] *= g;
        if (!right.empty()) right[i] *= g;
    }
    for (size_t i = 0; i < fo; ++i) {
        // Counted back from the end, so the very last frame is the one that reaches 0.
        const float g = float(i) / float(fo);
        left[n - 1 - i] *= g;
        if (!right.empty()) right[n - 1 - i] *= g;
    }
}

void SynthBuffer::wrapTail(size_t loopEnd) {
    if (loopEnd == 0 || loopEnd >= frames()) return;
    for (size_t i = loopEnd; i < frames(); ++i) {
        // The remainder lets a tail longer than the loop go round again: with loopEnd 100, frame
        // 250 lands on 50.
        left[(i - loopEnd) % loopEnd] += left[i];
        if (!right.empty()) right[(i - loopEnd) % loopEnd] += right[i];
    }
    left.resize(loopEnd);
    if (!right.empty()) right.resize(loopEnd);
}

void SynthBuffer::crossfadeLoop(size_t loopEnd, size_t fadeFrames) {
    if (loopEnd == 0 || loopEnd >= frames()) return;
    fadeFrames = std::min({fadeFrames, frames() - loopEnd, loopEnd});
    for (size_t i = 0; i < fadeFrames; ++i) {
        const float t = float(i) / float(fadeFrames);
        // At i = 0 the tail has full weight, so frame 0 takes the value of frame loopEnd, which
        // originally followed the last frame kept.
        const float head = std::sqrt(t), tail = std::sqrt(1 - t);
        left[i] = left[i] * head + left[loopEnd + i] * tail;
        if (!right.empty()) right[i] = right[i] * head + right[loopEnd + i] * tail;
    }
    left.resize(loopEnd);
    if (!right.empty()) right.resize(loopEnd);
}

std::shared_ptr<AudioClip> SynthBuffer::toClip(std::string name, float peakTarget, uint32_t loopStart,
                                               uint32_t loopEnd) const {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kRate;
    clip->channels = stereo() ? 2 : 1;
    const float p = peak();
    // A peak of 0.5 with a target of 0.8 gives a gain of about 52427, so the peak lands on 26214;
    // near-silence gets gain 0 instead of a division by almost nothing.
    const float g = p > 1e-9f ? std::clamp(peakTarget, 0.0f, 1.0f) * 32767.0f / p : 0.0f;
    const size_t n = frames();
    clip->samples.resize(n * size_t(clip->channels));
    for (size_t i = 0; i < n; ++i) {
        if (clip->channels == 2) {
            clip->samples[2 * i] = int16_t(std::lrint(left[i] * g));
            clip->samples[2 * i + 1] = int16_t(std::lrint(right[i] * g));
        } else {
            clip->samples[i] = int16_t(std::lrint(left[i] * g));
        }
    }
    clip->loopStart = std::min<uint32_t>(loopStart, uint32_t(n));
    clip->loopEnd = loopEnd >= n ? 0 : loopEnd;
    return clip;
}

}  // namespace cc::synth
