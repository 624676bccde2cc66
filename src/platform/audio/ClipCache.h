#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace audio {

// Synthesised clips kept on disk between runs, so the long music loop is read back in a few
// milliseconds instead of being made again at every start. A file is keyed by the program that
// made it (its size and time: any rebuild makes its clips anew) and carries a checksum; a file
// that does not match is one log line and the clip is made again.
class ClipCache {
public:
    explicit ClipCache(std::filesystem::path folder, uint64_t key = programKey());

    // The cached clip, or null when there is none that matches.
    std::shared_ptr<const AudioClip> load(const std::string& name) const;
    // Writes the clip (through a temporary file, so a reader never sees half of one); a
    // failure is one log line and changes nothing.
    void store(const AudioClip& clip) const;

    // A fingerprint of the running program's file.
    static uint64_t programKey();

private:
    std::filesystem::path fileFor(const std::string& name) const;

    std::filesystem::path folder_;
    uint64_t key_;
};

} // namespace audio
