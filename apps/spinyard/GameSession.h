#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/MeteredAudioOutput.h"
#include "platform/engine/Engine.h"
#include "platform/settings/FolderLock.h"

namespace audio {
class SoundLibrary;
}
namespace settings {
class StoredSettings;
}
namespace analytics {
class MemoryUsageReports;
class UsageReportClient;
}
namespace host {
class DevHost;
class HostActivity;
class ScriptHost;
}

namespace app {

// One running game: the engine with every authored scene and template registered, the
// player's store and the host backend. The window and the script runner each make one.
class GameSession {
public:
    enum class HostKind { None, Script, Dev };
    struct Options {
        uint64_t seed = 0x5eed;
        // The content folder found at run time (ContentFolder); none: the engine's own default.
        std::optional<std::filesystem::path> contentFolder;
        // No folder, or one whose store cannot be opened: a memory store that goes with the session.
        std::optional<std::filesystem::path> dataFolder;
        HostKind host = HostKind::None;
        // The window plays through the sound device; headless runs mix silently.
        audio::AudioOutput::Kind audio = audio::AudioOutput::Kind::silent;
        // Usage reports as JSON lines in the data folder (the window); otherwise kept in memory.
        bool usageReportsToFile = false;
        // A store that outlives the session, used instead of the folder's (the simulator's
        // players keep one across their openings of the game).
        settings::StoredSettings* store = nullptr;
        // The app's sounds, shared by its sessions (it must outlive them); none: the session's
        // engine makes its own.
        audio::SoundLibrary* sounds = nullptr;
    };

    // Another game holds the data folder: this one must not start (it would mix the two boards).
    struct FolderInUse : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Throws FolderInUse, having written nothing, when another game holds the data folder.
    explicit GameSession(const Options& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::Engine& engine() { return engine_; }
    settings::StoredSettings& store() { return *active_; }
    // The metered output of a headless run, or nullptr with another one.
    audio::MeteredAudioOutput* soundMeter();
    // The script host, or nullptr with another backend.
    host::ScriptHost* scriptHost() { return scriptHost_.get(); }
    // The usage reports kept in memory, or nullptr when they go to a file.
    const analytics::MemoryUsageReports* memoryUsageReports() const { return memoryReports_; }

    // One frame of the game and of its sound.
    void frame(float realSeconds);
    // The app went to the background or came back: components hear of it, sound holds still.
    void setAppPaused(bool paused);

    // Parses "none" / "script" / "dev".
    static std::optional<HostKind> parseHostKind(std::string_view name);
    static std::string_view hostKindName(HostKind kind);

private:
    engine::Engine engine_;
    std::optional<settings::FolderLock> folderLock_;   // released after the store has closed
    std::unique_ptr<settings::StoredSettings> store_;
    settings::StoredSettings* active_ = nullptr;   // store_, or the store the options gave
    std::unique_ptr<host::ScriptHost> scriptHost_;
    std::unique_ptr<host::DevHost> devHost_;
    std::unique_ptr<audio::AudioOutput> audio_;
    std::unique_ptr<analytics::UsageReportClient> usageReports_;
    const analytics::MemoryUsageReports* memoryReports_ = nullptr;
};

} // namespace app
