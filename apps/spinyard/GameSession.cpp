#include "GameSession.h"

#include "platform/audio/SoundLibrary.h"

#include "content/Content.h"
#include "platform/analytics/JsonLinesUsageReports.h"
#include "platform/analytics/MemoryUsageReports.h"
#include "platform/host/DevHost.h"
#include "platform/host/ScriptHost.h"
#include "platform/settings/MemorySettings.h"
#include "platform/settings/SqliteSettings.h"
#include "platform/core/Log.h"
#include "shell/UsageReporter.h"

namespace app {

GameSession::GameSession(const Options& options) {
    if (options.sounds) audio::SoundLibrary::use(engine_, *options.sounds);
    if (options.contentFolder) engine_.assets().setFolder(*options.contentFolder / "assets");
    if (options.store == nullptr && options.dataFolder) {
        settings::FolderLock::Refusal refusal;
        std::string why;
        folderLock_ = settings::FolderLock::take(*options.dataFolder, refusal, why);
        if (refusal == settings::FolderLock::Refusal::heldElsewhere) throw FolderInUse(why);
        // A folder that cannot hold the lock file cannot be written either; the store says what it does.
        if (!folderLock_) engine::Log::line("Stored settings: " + why);
        store_ = settings::SqliteSettings::open(*options.dataFolder);
    }
    if (options.store == nullptr && !store_) {
        // The store said why in its own line; the file is left untouched for a later start.
        if (options.dataFolder) engine::Log::line("Stored settings: this session plays without saving its progress");
        store_ = std::make_unique<settings::MemorySettings>();
    }
    active_ = options.store != nullptr ? options.store : store_.get();
    engine_.setSettings(active_);
    engine_.random().setSeed(options.seed);
    if (options.host == HostKind::Script) {
        scriptHost_ = std::make_unique<host::ScriptHost>();
        engine_.setHostProvider([this]() -> host::HostActivity* { return scriptHost_.get(); });
    } else if (options.host == HostKind::Dev) {
        // Its answers (rewards, settings) come from the content folder's configuration.
        devHost_ = std::make_unique<host::DevHost>(engine_, host::DevHostConfig::load(engine_.assets().folder() / "devHost.json"));
        engine_.setHostProvider([this]() -> host::HostActivity* { return devHost_.get(); });
    }
    audio_ = audio::AudioOutput::open(options.audio, audio::AudioMixer::of(engine_));
    if (options.usageReportsToFile && options.dataFolder) {
        usageReports_ = std::make_unique<analytics::JsonLinesUsageReports>(*options.dataFolder /
                                                                           analytics::JsonLinesUsageReports::kFileName);
    } else {
        auto memory = std::make_unique<analytics::MemoryUsageReports>();
        memoryReports_ = memory.get();
        usageReports_ = std::move(memory);
    }
    engine_.setUsageReports(usageReports_.get());
    content::registerContent(engine_);
    // Before any scene: the app's start is reported whichever scene it opens on.
    UsageReporter::start(engine_);
}

audio::MeteredAudioOutput* GameSession::soundMeter() { return dynamic_cast<audio::MeteredAudioOutput*>(audio_.get()); }

void GameSession::frame(float realSeconds) {
    engine_.frame(realSeconds);
    audio_->advance(realSeconds);
}

void GameSession::setAppPaused(bool paused) {
    engine_.setAppPaused(paused);
    audio_->setSuspended(paused);
}

GameSession::~GameSession() {
    engine_.shutdown();
    engine_.setUsageReports(nullptr);
    // The dev host draws through the engine: it goes first.
    engine_.setHostProvider(nullptr);
    devHost_.reset();
}

std::optional<GameSession::HostKind> GameSession::parseHostKind(std::string_view name) {
    if (name == "none") return HostKind::None;
    if (name == "script") return HostKind::Script;
    if (name == "dev") return HostKind::Dev;
    return std::nullopt;
}

std::string_view GameSession::hostKindName(HostKind kind) {
    switch (kind) {
    case HostKind::None: return "none";
    case HostKind::Script: return "script";
    case HostKind::Dev: return "dev";
    }
    return "none";
}

} // namespace app
