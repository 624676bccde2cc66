#include "platform/audio/AudioMixer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace audio {
namespace {

// A full swing from silence to full volume takes 10 ms: quick to hear, slow enough not to click.
constexpr float gainStep = 1.0f / 441.0f;
constexpr int maxVoices = 0xFFFF;

std::uint32_t slotOf(VoiceId id) { return (id.value & 0xFFFFu) - 1u; }
std::uint16_t generationOf(VoiceId id) { return static_cast<std::uint16_t>(id.value >> 16); }

float glide(float gain, float target) {
    if (gain < target) return std::min(target, gain + gainStep);
    if (gain > target) return std::max(target, gain - gainStep);
    return gain;
}

} // namespace

AudioMixer::AudioMixer(int voiceCapacity)
    : voices_(static_cast<std::size_t>(std::clamp(voiceCapacity, 1, maxVoices))) {}

AudioMixer& AudioMixer::of(engine::Engine& engine) { return engine.locals().get<AudioMixer>(); }

AudioMixer::Voice* AudioMixer::find(VoiceId id) {
    const std::uint32_t slot = slotOf(id);
    if (!id.valid() || slot >= voices_.size()) return nullptr;
    Voice& voice = voices_[slot];
    return voice.inUse && !voice.oneShot && voice.generation == generationOf(id) ? &voice : nullptr;
}

const AudioMixer::Voice* AudioMixer::find(VoiceId id) const {
    return const_cast<AudioMixer*>(this)->find(id);
}

AudioMixer::Voice* AudioMixer::claimVoice(std::shared_ptr<const AudioClip>& released) {
    for (Voice& voice : voices_) {
        const bool finishedOneShot = voice.inUse && voice.oneShot && !voice.playing;
        if (voice.inUse && !finishedOneShot) continue;
        released = std::move(voice.clip);
        const auto generation = static_cast<std::uint16_t>(voice.generation + 1);
        voice = Voice{};
        voice.generation = generation == 0 ? 1 : generation;
        voice.inUse = true;
        return &voice;
    }
    return nullptr;
}

void AudioMixer::logAllVoicesInUse() const {
    engine::Log::line("Audio: all " + std::to_string(voices_.size()) + " voices are in use; this sound stays silent");
}

VoiceId AudioMixer::createVoice() {
    std::shared_ptr<const AudioClip> released;  // freed after unlocking
    {
        std::lock_guard lock(mutex_);
        if (Voice* voice = claimVoice(released)) {
            const auto slot = static_cast<std::uint32_t>(voice - voices_.data());
            return VoiceId{(static_cast<std::uint32_t>(voice->generation) << 16) | (slot + 1)};
        }
    }
    logAllVoicesInUse();
    return VoiceId{};
}

bool AudioMixer::playOneShot(std::shared_ptr<const AudioClip> clip, float volume, bool ignoresGlobalPause) {
    if (!clip || clip->frames() == 0) return true;  // nothing to hear is not a failure
    std::shared_ptr<const AudioClip> released;
    {
        std::lock_guard lock(mutex_);
        if (Voice* voice = claimVoice(released)) {
            voice->clip = std::move(clip);
            voice->volume = voice->gain = limitVolume(volume);
            voice->ignoresGlobalPause = ignoresGlobalPause;
            voice->oneShot = true;
            voice->playing = true;
            return true;
        }
    }
    logAllVoicesInUse();
    return false;
}

float AudioMixer::limitVolume(float volume) {
    // NaN fails both comparisons of clamp's contract, so it is mapped to silence first.
    return volume == volume ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void AudioMixer::releaseVoice(VoiceId id) {
    std::shared_ptr<const AudioClip> released;  // freed after unlocking
    std::lock_guard lock(mutex_);
    if (Voice* voice = find(id)) {
        released = std::move(voice->clip);
        const std::uint16_t generation = voice->generation;
        *voice = Voice{};
        voice->generation = generation;
    }
}

void AudioMixer::setClip(VoiceId id, std::shared_ptr<const AudioClip> clip) {
    {
        std::lock_guard lock(mutex_);
        if (Voice* voice = find(id)) {
            voice->clip.swap(clip);
            voice->playing = false;
            voice->paused = false;
            voice->position = 0;
        }
    }
    // `clip` now holds the replaced clip, released here without the lock.
}

void AudioMixer::setLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = find(id)) voice->loop = loop;
}

void AudioMixer::setVolume(VoiceId id, float volume) {
    const float limited = limitVolume(volume);
    std::lock_guard lock(mutex_);
    if (Voice* voice = find(id)) {
        voice->volume = limited;
        if (!voice->playing) voice->gain = limited;
    }
}

void AudioMixer::setIgnoresGlobalPause(VoiceId id, bool ignores) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = find(id)) voice->ignoresGlobalPause = ignores;
}

void AudioMixer::play(VoiceId id) {
    std::lock_guard lock(mutex_);
    Voice* voice = find(id);
    if (!voice || !voice->clip) return;
    if (voice->playing && voice->paused) {
        voice->paused = false;
        return;
    }
    voice->playing = true;
    voice->paused = false;
    voice->position = 0;
    voice->gain = voice->volume;
}

void AudioMixer::pause(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = find(id); voice && voice->playing) voice->paused = true;
}

void AudioMixer::unPause(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = find(id)) voice->paused = false;
}

void AudioMixer::stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = find(id)) {
        voice->playing = false;
        voice->paused = false;
        voice->position = 0;
    }
}

bool AudioMixer::isPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = find(id);
    return voice && voice->playing && !voice->paused;
}

bool AudioMixer::isPaused(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = find(id);
    return voice && voice->playing && voice->paused;
}

std::size_t AudioMixer::position(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = find(id);
    return voice ? voice->position : 0;
}

void AudioMixer::setGlobalPause(bool paused) {
    std::lock_guard lock(mutex_);
    globalPause_ = paused;
}

bool AudioMixer::globalPause() const {
    std::lock_guard lock(mutex_);
    return globalPause_;
}

void AudioMixer::holdSilence(std::string_view holder) {
    std::lock_guard lock(mutex_);
    if (std::find(silenceHolders_.begin(), silenceHolders_.end(), holder) == silenceHolders_.end())
        silenceHolders_.emplace_back(holder);
}

void AudioMixer::releaseSilence(std::string_view holder) {
    std::lock_guard lock(mutex_);
    std::erase(silenceHolders_, holder);
}

bool AudioMixer::silenced() const {
    std::lock_guard lock(mutex_);
    return !silenceHolders_.empty();
}

std::vector<std::string> AudioMixer::silenceHolders() const {
    std::lock_guard lock(mutex_);
    return silenceHolders_;
}

int AudioMixer::voicesInUse() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& v) { return v.inUse && (!v.oneShot || v.playing); }));
}

void AudioMixer::mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * channels, 0.0f);
    {
        std::lock_guard lock(mutex_);
        if (!silenceHolders_.empty()) {
            skipLocked(frames);
            return;
        }
        for (Voice& voice : voices_) {
            const bool sounding = voice.inUse && voice.playing && !voice.paused && voice.clip;
            if (sounding && (!globalPause_ || voice.ignoresGlobalPause)) mixVoice(voice, out, frames);
        }
    }
    for (std::size_t i = 0; i < frames * channels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::skip(std::size_t frames) {
    std::lock_guard lock(mutex_);
    skipLocked(frames);
}

void AudioMixer::skipLocked(std::size_t frames) {
    const bool silenced = !silenceHolders_.empty();
    for (Voice& voice : voices_) {
        const bool sounding = voice.inUse && voice.playing && !voice.paused && voice.clip;
        if (!sounding || (globalPause_ && !voice.ignoresGlobalPause)) continue;
        skipVoice(voice, frames);
        if (silenced) voice.gain = 0;   // fades in when the silence ends, without a click
    }
}

void AudioMixer::skipVoice(Voice& voice, std::size_t frames) {
    const std::size_t length = voice.clip->frames();
    voice.gain = voice.volume;
    if (length == 0) {
        voice.playing = false;
        return;
    }
    const std::size_t end = voice.position + frames;
    if (end < length) {
        voice.position = end;
    } else if (voice.loop) {
        voice.position = end % length;
    } else {
        voice.playing = false;
        voice.position = 0;
    }
}

void AudioMixer::mixVoice(Voice& voice, float* out, std::size_t frames) {
    const AudioClip& clip = *voice.clip;
    const std::size_t length = clip.frames();
    std::size_t done = 0;
    while (done < frames && voice.position < length) {
        const std::size_t run = std::min(frames - done, length - voice.position);
        float* target = out + done * channels;
        for (std::size_t i = 0; i < run; ++i) {
            voice.gain = glide(voice.gain, voice.volume);
            target[2 * i] += clip.left(voice.position + i) * voice.gain;
            target[2 * i + 1] += clip.right(voice.position + i) * voice.gain;
        }
        voice.position += run;
        done += run;
        // A loop goes on from its first frame within the same buffer, so the seam has no gap.
        if (voice.position == length && voice.loop) voice.position = 0;
    }
    if (voice.position >= length) {
        voice.playing = false;
        voice.position = 0;
    }
}

} // namespace audio
