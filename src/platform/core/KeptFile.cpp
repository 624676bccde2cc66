#include "platform/core/KeptFile.h"

#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

struct Header {
    KeptFile::Magic magic{};
    uint64_t key = 0;
    uint64_t bytes = 0;
    uint64_t checksum = 0;
};

// Eight bytes a step: a file of megabytes checks in well under a millisecond.
uint64_t checksumOf(const unsigned char* data, std::size_t bytes) {
    uint64_t hash = 1469598103934665603ull ^ bytes;
    std::size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        uint64_t word;
        std::memcpy(&word, data + i, 8);
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
    }
    for (; i < bytes; ++i) hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}

} // namespace

KeptFile::Read KeptFile::read(const std::filesystem::path& file, const Magic& magic, uint64_t key,
                              std::vector<unsigned char>& payload) {
    if (key == 0) return Read::absent;
    std::ifstream in(file, std::ios::binary);
    if (!in) return Read::absent;  // not made yet
    Header header;
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    if (!in || header.magic != magic || header.key != key) return Read::absent;  // another program's
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size != sizeof header + header.bytes) return Read::damaged;
    payload.resize(header.bytes);
    in.read(reinterpret_cast<char*>(payload.data()), static_cast<std::streamsize>(header.bytes));
    if (!in || checksumOf(payload.data(), payload.size()) != header.checksum) return Read::damaged;
    return Read::ok;
}

bool KeptFile::write(const std::filesystem::path& file, const Magic& magic, uint64_t key, const void* payload,
                     std::size_t bytes) {
    if (key == 0) return false;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path partial = file.string() + ".partial";
    Header header{magic, key, bytes, checksumOf(static_cast<const unsigned char*>(payload), bytes)};
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(static_cast<const char*>(payload), static_cast<std::streamsize>(bytes));
        if (!out.flush()) {
            std::filesystem::remove(partial, error);
            return false;
        }
    }
    std::error_code renamed;
    std::filesystem::rename(partial, file, renamed);
    if (renamed) std::filesystem::remove(partial, error);
    return !renamed;
}

uint64_t KeptFile::programKey() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return 0;
    const auto size = std::filesystem::file_size(program, error);
    const auto time = std::filesystem::last_write_time(program, error).time_since_epoch().count();
    return (static_cast<uint64_t>(size) * 0x9E3779B97F4A7C15ull) ^ static_cast<uint64_t>(time);
}

} // namespace engine
