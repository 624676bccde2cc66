#include "platform/audio/AudioSource.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace audio {

AudioSource::AudioSource() = default;

AudioSource::AudioSource(AudioMixer& mixer) : mixer_(&mixer) {}

AudioSource::~AudioSource() {
    if (mixer_) mixer_->releaseVoice(voice_);
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    if (mixer_) mixer_->setClip(voice_, clip_);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (mixer_) mixer_->setLoop(voice_, loop);
}

void AudioSource::setVolume(float volume) {
    volume_ = AudioMixer::limitVolume(volume);
    if (mixer_) mixer_->setVolume(voice_, volume_);
}

void AudioSource::setIgnoreListenerPause(bool ignores) {
    ignoreListenerPause_ = ignores;
    if (mixer_) mixer_->setIgnoresGlobalPause(voice_, ignores);
}

bool AudioSource::canPlay(const char* operation) const {
    if (isAttached() && isActiveAndEnabled()) return true;
    const std::string where = isAttached() ? " on \"" + object().path() + "\"" : std::string();
    engine::Log::line(std::string("AudioSource.") + operation + ": the source" + where +
                      " is switched off or hidden and does not play");
    return false;
}

void AudioSource::takeVoice() {
    if (voice_.valid()) return;
    if (!mixer_) mixer_ = &AudioMixer::of(engine());
    voice_ = mixer_->createVoice();
    mixer_->setClip(voice_, clip_);
    mixer_->setLoop(voice_, loop_);
    mixer_->setVolume(voice_, volume_);
    mixer_->setIgnoresGlobalPause(voice_, ignoreListenerPause_);
}

void AudioSource::play() {
    if (!canPlay("play")) return;
    takeVoice();
    mixer_->play(voice_);
}

void AudioSource::pause() {
    if (mixer_) mixer_->pause(voice_);
}

void AudioSource::unPause() {
    if (canPlay("unPause") && mixer_) mixer_->unPause(voice_);
}

void AudioSource::stop() {
    if (mixer_) mixer_->stop(voice_);
}

bool AudioSource::isPlaying() const { return mixer_ && mixer_->isPlaying(voice_); }

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!canPlay("playOneShot")) return;
    if (!mixer_) mixer_ = &AudioMixer::of(engine());
    mixer_->playOneShot(std::move(clip), volume_ * AudioMixer::limitVolume(volumeScale), ignoreListenerPause_);
}

void AudioSource::onDisable() { stop(); }

void AudioSource::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["clip"] = clip_ ? nlohmann::json(clip_->name()) : nlohmann::json(nullptr);
    fields["isPlaying"] = isPlaying();
    fields["loop"] = loop_;
    fields["volume"] = volume_;
    fields["ignoreListenerPause"] = ignoreListenerPause_;
}

} // namespace audio
