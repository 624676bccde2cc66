#include "platform/audio/ClipCache.h"

#include <cstring>

#include "platform/core/KeptFile.h"
#include "platform/core/Log.h"

namespace audio {
namespace {

constexpr engine::KeptFile::Magic kMagic{'S', 'P', 'Y', 'C', 'L', 'I', 'P', '2'};

} // namespace

ClipCache::ClipCache(std::filesystem::path folder, uint64_t key) : folder_(std::move(folder)), key_(key) {}

uint64_t ClipCache::programKey() { return engine::KeptFile::programKey(); }

std::filesystem::path ClipCache::fileFor(const std::string& name) const { return folder_ / (name + ".clip"); }

// The payload: the channel count, then the samples.
std::shared_ptr<const AudioClip> ClipCache::load(const std::string& name) const {
    std::vector<unsigned char> payload;
    const auto read = engine::KeptFile::read(fileFor(name), kMagic, key_, payload);
    if (read == engine::KeptFile::Read::absent) return nullptr;
    uint64_t channels = 0;
    if (read == engine::KeptFile::Read::ok && payload.size() >= sizeof channels) std::memcpy(&channels, payload.data(), sizeof channels);
    const std::size_t sampleBytes = payload.size() - std::min(payload.size(), sizeof channels);
    if (read != engine::KeptFile::Read::ok || (channels != 1 && channels != 2) || sampleBytes % sizeof(float) != 0) {
        engine::Log::line("audio: the cached sound \"" + name + "\" is damaged; it is made again");
        return nullptr;
    }
    std::vector<float> samples(sampleBytes / sizeof(float));
    std::memcpy(samples.data(), payload.data() + sizeof channels, sampleBytes);
    return AudioClip::make(name, static_cast<int>(channels), std::move(samples));
}

void ClipCache::store(const AudioClip& clip) const {
    if (key_ == 0) return;
    const uint64_t channels = static_cast<uint64_t>(clip.channels());
    const std::size_t sampleBytes = clip.samples().size() * sizeof(float);
    std::vector<unsigned char> payload(sizeof channels + sampleBytes);
    std::memcpy(payload.data(), &channels, sizeof channels);
    std::memcpy(payload.data() + sizeof channels, clip.samples().data(), sampleBytes);
    if (!engine::KeptFile::write(fileFor(clip.name()), kMagic, key_, payload.data(), payload.size()))
        engine::Log::line("audio: cannot keep the sound \"" + clip.name() + "\" in " + folder_.string());
}

} // namespace audio
