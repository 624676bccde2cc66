#include "platform/audio/ClipCache.h"

#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/core/Log.h"

namespace audio {
namespace {

constexpr std::array<char, 8> kMagic{'S', 'P', 'Y', 'C', 'L', 'I', 'P', '1'};

struct Header {
    std::array<char, 8> magic = kMagic;
    uint64_t key = 0;
    uint64_t channels = 0;
    uint64_t samples = 0;
    uint64_t checksum = 0;
};

uint64_t checksumOf(const std::vector<float>& samples) {
    uint64_t hash = 1469598103934665603ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(samples.data());
    for (std::size_t i = 0; i < samples.size() * sizeof(float); ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

} // namespace

ClipCache::ClipCache(std::filesystem::path folder, uint64_t key) : folder_(std::move(folder)), key_(key) {}

uint64_t ClipCache::programKey() {
    std::error_code ec;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return 0;
    const auto size = std::filesystem::file_size(program, ec);
    const auto time = std::filesystem::last_write_time(program, ec).time_since_epoch().count();
    return (static_cast<uint64_t>(size) * 0x9E3779B97F4A7C15ull) ^ static_cast<uint64_t>(time);
}

std::filesystem::path ClipCache::fileFor(const std::string& name) const { return folder_ / (name + ".clip"); }

std::shared_ptr<const AudioClip> ClipCache::load(const std::string& name) const {
    if (key_ == 0) return nullptr;
    std::ifstream in(fileFor(name), std::ios::binary);
    if (!in) return nullptr;  // not made yet
    Header header;
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    if (!in || header.magic != kMagic || header.key != key_) return nullptr;  // another program's
    std::vector<float> samples;
    if (header.channels == 1 || header.channels == 2) {
        samples.resize(header.samples);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(header.samples * sizeof(float)));
    }
    if (!in || in.peek() != std::char_traits<char>::eof() || checksumOf(samples) != header.checksum) {
        engine::Log::line("audio: the cached sound \"" + name + "\" is damaged; it is made again");
        return nullptr;
    }
    return AudioClip::make(name, static_cast<int>(header.channels), std::move(samples));
}

void ClipCache::store(const AudioClip& clip) const {
    if (key_ == 0) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::filesystem::path file = fileFor(clip.name());
    const std::filesystem::path partial = file.string() + ".partial";
    Header header;
    header.key = key_;
    header.channels = static_cast<uint64_t>(clip.channels());
    header.samples = clip.samples().size();
    header.checksum = checksumOf(clip.samples());
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(clip.samples().data()),
                  static_cast<std::streamsize>(clip.samples().size() * sizeof(float)));
        if (!out.flush()) {
            engine::Log::line("audio: cannot keep the sound \"" + clip.name() + "\" in " + folder_.string());
            std::filesystem::remove(partial, ec);
            return;
        }
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) engine::Log::line("audio: cannot keep the sound \"" + clip.name() + "\": " + ec.message());
}

} // namespace audio
