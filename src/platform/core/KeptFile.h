#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// A file a program keeps in a cache folder between runs (made sounds, painted pictures): a
// header with the kind's magic, the key of the program that wrote it and a checksum, then the
// payload. A file of another kind or program reads as absent; one of ours that does not check
// reads as damaged. Written through a temporary file, so a reader never sees half of one.
class KeptFile {
public:
    using Magic = std::array<char, 8>;
    enum class Read { ok, absent, damaged };

    // The payload into `payload` (ok); absent when there is no such file or another program
    // wrote it; damaged when it is ours but cut short or changed.
    static Read read(const std::filesystem::path& file, const Magic& magic, uint64_t key, std::vector<unsigned char>& payload);
    // False when it cannot be written; nothing is left behind then.
    static bool write(const std::filesystem::path& file, const Magic& magic, uint64_t key, const void* payload,
                      std::size_t bytes);

    // A fingerprint of the running program's file (its size and time: any rebuild changes it); 0
    // when it cannot be read, and a key of 0 keeps nothing.
    static uint64_t programKey();
};

} // namespace engine
