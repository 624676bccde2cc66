#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Component.h"

namespace audio {

// Plays a clip from a scene object: once or in a loop, at a volume, paused and resumed.
// A source takes a voice of its mixer when it first plays and keeps it for as long as it
// lives, so sources that never sound cost no voice. Switching the source off or hiding its
// object stops it.
class AudioSource : public engine::Component {
public:
    AudioSource();  // on its engine's mixer, the one the app's output plays
    explicit AudioSource(AudioMixer& mixer);
    ~AudioSource() override;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip stops what was playing.
    void setClip(std::shared_ptr<const AudioClip> clip);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    float volume() const { return volume_; }
    // Limited to 0..1.
    void setVolume(float volume);
    // Plays on while the listener's global pause is set.
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void setIgnoreListenerPause(bool ignores);

    // Resumes a paused clip where it stood, otherwise starts it from its beginning. A source
    // that is switched off or on a hidden object does not play (one log line).
    void play();
    void pause();
    void unPause();
    void stop();
    // True while the clip is playing: not before play, nor while paused, nor once it ended.
    bool isPlaying() const;

    // Plays `clip` once at volume() * volumeScale over whatever this source is playing, so
    // effects that follow quickly ring out over each other. It runs to its end on its own.
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onDisable() override;

private:
    bool canPlay(const char* operation) const;
    void takeVoice();

    // The mixer given at construction, else the engine's, fixed at the first play. Until then
    // there is no voice, and every voice operation on the mixer would do nothing anyway.
    AudioMixer* mixer_ = nullptr;
    VoiceId voice_;  // none until the first play
    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool ignoreListenerPause_ = false;
};

} // namespace audio
