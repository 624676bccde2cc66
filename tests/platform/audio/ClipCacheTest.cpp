// Clips kept on disk come back exactly as they were made; a file from another program, or one
// damaged on disk, is never played: it reads as absent (damage with one log line).
#include "platform/audio/ClipCache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/FileDamage.h"
#include "support/LogCapture.h"

namespace audio {
namespace {

class ClipCacheTest : public ::testing::Test {
protected:
    ClipCacheTest() : folder(std::filesystem::temp_directory_path() / ("spinyard_clips_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder);
    }
    ~ClipCacheTest() override { std::filesystem::remove_all(folder); }

    std::shared_ptr<const AudioClip> clip() const {
        std::vector<float> samples;
        for (int i = 0; i < 2000; ++i) samples.push_back(static_cast<float>(i % 37) / 37.0f - 0.5f);
        return AudioClip::make("Tune", 2, std::move(samples));
    }

    std::filesystem::path folder;
};

TEST_F(ClipCacheTest, AKeptClipComesBackAsItWasMade) {
    const ClipCache cache(folder, 42);
    EXPECT_EQ(cache.load("Tune"), nullptr);  // nothing kept yet
    cache.store(*clip());
    const auto back = cache.load("Tune");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->name(), "Tune");
    EXPECT_EQ(back->channels(), 2);
    EXPECT_EQ(back->samples(), clip()->samples());
    EXPECT_EQ(ClipCache(folder, 43).load("Tune"), nullptr);  // another build made it
}

TEST_F(ClipCacheTest, ADamagedFileIsMadeAgain) {
    const ClipCache cache(folder, 42);
    cache.store(*clip());
    const auto file = folder / "Tune.clip";
    for (const auto& damage : fileDamages(100)) {
        cache.store(*clip());
        damage(file);
        LogCapture log;
        EXPECT_EQ(cache.load("Tune"), nullptr);
        EXPECT_EQ(log.count("audio: the cached sound \"Tune\" is damaged; it is made again"), 1);
    }
}

} // namespace
} // namespace audio
