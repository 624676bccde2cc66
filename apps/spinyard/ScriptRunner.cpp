#include "ScriptRunner.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "ObjectDump.h"
#include "PointerDriver.h"
#include "ScriptLine.h"
#include "ScriptNumber.h"
#include "platform/analytics/MemoryUsageReports.h"
#include "platform/core/Log.h"
#include "platform/host/HostBridge.h"
#include "platform/host/ScriptHost.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FontTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/settings/StoredSettings.h"

namespace app {
namespace {

// A load that never completes is a fault of the scene, not a reason to spin for ever.
constexpr int64_t kMaxLoadFrames = 100000;
// `wait` and `frames` run at most this much game time; `clock` steps at most about a century.
constexpr int64_t kLongestWait = 10000000;
constexpr int64_t kLongestClockStep = int64_t{100} * 365 * 24 * 3600;

void expectArguments(const std::vector<std::string>& words, std::size_t least, std::size_t most) {
    const std::size_t given = words.size() - 1;
    if (given < least || given > most)
        throw ScriptError(words[0] + ": expected " +
                          (least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most)) +
                          " argument(s), got " + std::to_string(given));
}

std::string dumpLine(const nlohmann::ordered_json& line) {
    // Log lines are the system's own texts; a stray byte must not stop the run.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace

// Every log line of the runner's thread becomes {"t":T,"log":LINE}; runners on other threads
// keep theirs.
class ScriptRunner::LogCapture : public engine::ScopedLogSink {
public:
    explicit LogCapture(ScriptRunner& runner) : ScopedLogSink(engine::Log::Scope::ThisThread), runner_(runner) {}
    void write(std::string_view line) override {
        runner_.emit({{"t", runner_.now()}, {"log", std::string(line)}});
    }

private:
    ScriptRunner& runner_;
};

ScriptRunner::ScriptRunner(Options options, std::ostream& out)
    : options_(std::move(options)), out_(out), logCapture_(std::make_unique<LogCapture>(*this)) {}

ScriptRunner::~ScriptRunner() {
    // The session closes (owners save) while its log lines can still be shown.
    snapshot_.reset();
    hostCalls_.reset();
    pointer_.reset();
    session_.reset();
    logCapture_.reset();
}

// One line a command: its word, how many arguments it takes, whether it may run after
// `quit` (it reads what the game left behind) or before the game starts, and what it does.
struct ScriptRunner::Command {
    std::string_view name;
    std::size_t leastArguments, mostArguments;
    enum class When : uint8_t { InGame, BeforeGame, AlsoAfterQuit } when;
    void (*run)(ScriptRunner& runner, const Words& words);
};

bool ScriptRunner::isReadAfterQuit(const std::string& command) {
    const Command* c = findCommand(command);
    return c && c->when == Command::When::AlsoAfterQuit;
}

double ScriptRunner::now() const {
    // The runner's real time is the sum of its fixed frame steps, so a run replays exactly.
    const double t = session_ ? session_->engine().time().realTime() : 0.0;
    return std::round(t * 1e4) / 1e4;
}

void ScriptRunner::emit(const nlohmann::ordered_json& line) { out_ << dumpLine(line) << '\n' << std::flush; }

int ScriptRunner::run(std::istream& script) {
    bool hadError = false;
    std::string line;
    for (int number = 1;; ++number) {
        const ScriptLineRead read = readScriptLine(script, line);
        if (read == ScriptLineRead::end) break;
        if (read == ScriptLineRead::tooLong) {
            hadError = true;
            emit({{"error", "line " + std::to_string(number) + ": longer than " + std::to_string(kLongestScriptLine) +
                                " bytes; the script ends here"}});
            break;
        }
        const auto words = splitScriptLine(line);
        // After `quit` the game is over; only what it left behind can still be read.
        if (quit_ && !(words && !words->empty() && isReadAfterQuit((*words)[0]))) continue;
        try {
            if (!words) throw ScriptError("a quote is left open");
            if (!words->empty()) execute(*words);
        } catch (const GameSession::FolderInUse& e) {
            // The other game keeps the folder; this run writes nothing and ends.
            emit({{"error", std::string(e.what()) + "; this run ends without touching it"}});
            return 1;
        } catch (const std::exception& e) {
            hadError = true;
            emit({{"error", "line " + std::to_string(number) + ": " + e.what()}});
        }
    }
    if (session_ && !session_->engine().isShutDown()) session_->engine().shutdown();
    hostCalls_.reset();
    return hadError ? 2 : 0;
}

GameSession& ScriptRunner::ensureSession() {
    if (!session_) {
        GameSession::Options session = options_.session;
        session.sounds = &sounds_;
        session_ = std::make_unique<GameSession>(session);
        pointer_ = std::make_unique<PointerDriver>(session_->engine(), [this] { frames(1); });
        // Labels fit their texts by the fonts a shot draws with, opened only once one is measured.
        textMetrics_ = std::make_unique<render::FontTextMetrics>([this] { return fonts(); });
        session_->engine().drawing().setTextMetrics(textMetrics_.get());
        hostCalls_ = std::make_unique<host::HostBridge::ScopedObserver>(
            session_->engine(), [this](std::string_view method, std::span<const std::string> args, bool ok) {
                emit({{"t", now()}, {"host", std::string(method)},
                      {"args", std::vector<std::string>(args.begin(), args.end())}, {"ok", ok}});
            });
        // Nothing looks at the frames but `shot`, which draws the frame it is given.
        session_->engine().drawing().setListWanted(static_cast<bool>(options_.afterFrame));
    }
    return *session_;
}

std::span<const ScriptRunner::Command> ScriptRunner::commands() {
    using When = Command::When;
    constexpr std::size_t any = SIZE_MAX;
    static const Command table[] = {
        {"seed", 1, 1, When::BeforeGame,
         [](ScriptRunner& r, const Words& w) {
             r.options_.session.seed = parseNumber<uint64_t>(w[1], "seed");
             if (r.session_) r.session_->engine().random().setSeed(r.options_.session.seed);
         }},
        {"dt", 1, 1, When::BeforeGame,
         [](ScriptRunner& r, const Words& w) {
             const float dt = parseNumber<float>(w[1], "frame step");
             if (!(dt > 0 && dt <= 1)) throw ScriptError("the frame step must be above 0 and at most 1 s");
             r.options_.frameSeconds = dt;
         }},
        {"set-int", 2, 2, When::InGame,
         [](ScriptRunner& r, const Words& w) { r.session_->store().setInt(w[1], parseNumber<int>(w[2], "integer")); }},
        {"set-str", 2, 2, When::InGame, [](ScriptRunner& r, const Words& w) { r.session_->store().setString(w[1], w[2]); }},
        {"clock", 1, 1, When::InGame, [](ScriptRunner& r, const Words& w) { r.clock(w); }},
        {"load", 1, 1, When::InGame, [](ScriptRunner& r, const Words& w) { r.load(w); }},
        {"frames", 1, 1, When::InGame,
         [](ScriptRunner& r, const Words& w) {
             const auto count = parseNumber<int64_t>(w[1], "frame count");
             if (count < 0 || count > std::llround(kLongestWait / r.options_.frameSeconds))
                 throw ScriptError("bad frame count \"" + w[1] + "\" (at most " + std::to_string(kLongestWait) +
                                   " s of frames)");
             r.frames(count);
         }},
        {"wait", 1, 1, When::InGame,
         [](ScriptRunner& r, const Words& w) {
             const double seconds = parseNumber<double>(w[1], "number of seconds");
             if (!(seconds >= 0) || seconds > kLongestWait) throw ScriptError("bad number of seconds \"" + w[1] + "\"");
             r.frames(std::llround(seconds / r.options_.frameSeconds));
         }},
        {"tap", 1, 1, When::InGame, [](ScriptRunner& r, const Words& w) { r.pointer_->tap(r.resolve(w[1])); }},
        {"press", 1, 1, When::InGame, [](ScriptRunner& r, const Words& w) { r.pointer_->press(r.resolve(w[1])); }},
        {"up", 0, 0, When::InGame, [](ScriptRunner& r, const Words&) { r.pointer_->up(); }},
        {"drag", 2, 2, When::InGame, [](ScriptRunner& r, const Words& w) { r.drag(w, PointerDriver::Lift::AtRest); }},
        {"flick", 2, 2, When::InGame, [](ScriptRunner& r, const Words& w) { r.drag(w, PointerDriver::Lift::Moving); }},
        {"key", 1, 1, When::InGame,
         [](ScriptRunner& r, const Words& w) {
             r.keys(w, true);
             r.frames(1);
             r.keys(w, false);
         }},
        {"hold", 0, any, When::InGame, [](ScriptRunner& r, const Words& w) { r.heldKeys(w, true); }},
        {"unhold", 0, any, When::InGame, [](ScriptRunner& r, const Words& w) { r.heldKeys(w, false); }},
        {"message", 2, 3, When::InGame, [](ScriptRunner& r, const Words& w) { r.message(w); }},
        {"host-missing", 0, any, When::InGame, [](ScriptRunner& r, const Words& w) { r.hostMethods(w, false); }},
        {"host-present", 0, any, When::InGame, [](ScriptRunner& r, const Words& w) { r.hostMethods(w, true); }},
        {"pause", 0, 0, When::InGame, [](ScriptRunner& r, const Words&) { r.session_->setAppPaused(true); }},
        {"resume", 0, 0, When::InGame, [](ScriptRunner& r, const Words&) { r.session_->setAppPaused(false); }},
        {"quit", 0, 0, When::InGame,
         [](ScriptRunner& r, const Words&) {
             r.session_->engine().shutdown();
             r.quit_ = true;
         }},
        {"frame", 1, 1, When::InGame, [](ScriptRunner& r, const Words& w) { r.frameOf(w); }},
        {"pointer", 3, 3, When::InGame, [](ScriptRunner& r, const Words& w) { r.pointerAt(w); }},
        {"answer", 2, 3, When::InGame, [](ScriptRunner& r, const Words& w) { r.answer(w); }},
        {"publisher", 1, 1, When::InGame, [](ScriptRunner& r, const Words& w) { r.publisher(w); }},
        {"phone", 1, 1, When::InGame, [](ScriptRunner& r, const Words& w) { r.phone(w); }},
        {"open", 1, 1, When::InGame, [](ScriptRunner& r, const Words& w) { r.open(w); }},
        {"host", 1, 1, When::BeforeGame, [](ScriptRunner& r, const Words& w) { r.chooseHost(w); }},
        {"build", 1, 1, When::BeforeGame, [](ScriptRunner& r, const Words& w) { r.checkBuild(w); }},
        {"expect-scene", 1, 1, When::InGame, [](ScriptRunner& r, const Words& w) { r.expectScene(w); }},
        {"expect-settings", 1, 1, When::AlsoAfterQuit, [](ScriptRunner& r, const Words& w) { r.expectSettings(w); }},
        {"dump", 1, 1, When::InGame, [](ScriptRunner& r, const Words& w) { r.emit({{"dump", dumpObject(r.resolve(w[1]))}}); }},
        {"settings", 0, 0, When::AlsoAfterQuit, [](ScriptRunner& r, const Words&) { r.dumpSettings(); }},
        {"reports", 0, 0, When::AlsoAfterQuit, [](ScriptRunner& r, const Words&) { r.dumpUsageReports(); }},
        {"sound", 0, 0, When::InGame, [](ScriptRunner& r, const Words&) { r.sound(); }},
        {"shot", 1, 1, When::InGame, [](ScriptRunner& r, const Words& w) { r.shot(w[1]); }},
    };
    return table;
}

void ScriptRunner::heldKeys(const Words& words, bool down) {
    if (words.size() < 2) throw ScriptError(words[0] + ": expected at least one key");
    keys(words, down);
}

const ScriptRunner::Command* ScriptRunner::findCommand(std::string_view name) {
    for (const Command& c : commands())
        if (c.name == name) return &c;
    return nullptr;
}

void ScriptRunner::execute(const Words& words) {
    const Command* command = findCommand(words[0]);
    if (command == nullptr) throw ScriptError("unknown command \"" + words[0] + "\"");
    expectArguments(words, command->leastArguments, std::min(command->mostArguments, words.size()));
    if (command->when == Command::When::BeforeGame) {
        if (loaded_) throw ScriptError(words[0] + " must come before the first load");
    } else {
        ensureSession();
    }
    command->run(*this, words);
}

void ScriptRunner::frames(int64_t count, float seconds) {
    engine::Engine& engine = session_->engine();
    for (int64_t i = 0; i < count && !engine.isShutDown(); ++i) {
        session_->frame(seconds);
        if (options_.afterFrame) options_.afterFrame(engine);
    }
}

void ScriptRunner::load(const Words& words) {
    const int index = parseNumber<int>(words[1], "scene number");
    engine::Engine& engine = session_->engine();
    if (engine.scenes().buildList().find(index) == nullptr) throw ScriptError("no scene " + words[1] + " in the build list");
    const auto loading = engine.scenes().loadAsync(index);
    loaded_ = true;
    for (int64_t i = 0; i < kMaxLoadFrames && !loading->isDone && !engine.isShutDown(); ++i)
        session_->frame(options_.frameSeconds);
    if (!loading->isDone) throw ScriptError("scene " + words[1] + " did not finish loading");
}

engine::SceneObject& ScriptRunner::resolve(const std::string& path) {
    std::size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    engine::SceneObject* object = head.empty() ? nullptr : session_->engine().findRootOrObject(head);
    while (object != nullptr && slash != std::string::npos) {
        const std::size_t next = path.find('/', slash + 1);
        object = object->child(path.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1));
        slash = next;
    }
    if (object == nullptr) throw ScriptError("unknown object \"" + path + "\"");
    return *object;
}

void ScriptRunner::drag(const Words& words, PointerDriver::Lift lift) {
    // The target first: with two unknown names, its error is the one reported.
    const engine::SceneObject& to = resolve(words[2]);
    pointer_->drag(resolve(words[1]), to, lift);
}

void ScriptRunner::clock(const Words& words) {
    engine::Engine& engine = session_->engine();
    const std::string& value = words[1];
    if (!value.empty() && (value[0] == '+' || value[0] == '-')) {
        // from_chars takes no leading "+".
        const auto seconds = parseNumber<int64_t>(value[0] == '+' ? value.substr(1) : value, "number of seconds");
        if (seconds > kLongestClockStep || seconds < -kLongestClockStep)
            throw ScriptError("clock: a step of more than " + std::to_string(kLongestClockStep) + " s (about 100 years)");
        engine.clock().advance(seconds);
        return;
    }
    const auto at = engine::LocalDateTime::parse(value);
    if (!at) throw ScriptError("bad date and time \"" + value + "\" (YYYY-MM-DD HH:MM:SS)");
    engine.clock().set(*at);
}

void ScriptRunner::message(const Words& words) {
    // Delivered as host answers are: on the main thread at the start of the next frame.
    session_->engine().messages().post({words[1], words[2], words.size() > 3 ? words[3] : std::string()});
    frames(1);
}

void ScriptRunner::hostMethods(const Words& words, bool present) {
    if (words.size() < 2) throw ScriptError(words[0] + ": expected a method name or *");
    host::ScriptHost* scriptHost = session_->scriptHost();
    if (scriptHost == nullptr) throw ScriptError(words[0] + " needs --host script");
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (present)
            scriptHost->setPresent(words[i]);
        else
            scriptHost->setMissing(words[i]);
    }
}

void ScriptRunner::keys(const Words& words, bool down) {
    engine::Input& input = session_->engine().input();
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto key = engine::keyFromName(words[i]);
        if (!key) throw ScriptError("unknown key \"" + words[i] + "\"");
        input.setKey(*key, down);
    }
}

render::FontLibrary* ScriptRunner::fonts() {
    if (!fonts_ && !fontsFailed_) {
        fonts_ = std::make_unique<render::FontLibrary>();
        if (!fonts_->loadPattern(render::FontLibrary::kDefaultPattern, &fontError_)) {
            fonts_.reset();
            fontsFailed_ = true;   // logged once; widths fall back to the estimate
        }
    }
    return fonts_.get();
}

void ScriptRunner::shot(const std::string& file) {
    if (!snapshot_) {
        // The software renderer comes up at the first shot: most scripts take none.
        render::FontLibrary* library = fonts();
        if (library == nullptr) throw ScriptError("shot: no font (" + fontError_ + ")");
        snapshot_ = std::make_unique<render::Snapshot>(*library, render::SpriteCatalogue::of(ensureSession().engine()));
    }
    if (!snapshot_->ready()) throw ScriptError("shot: the software renderer is not available");
    session_->engine().drawing().buildList();
    std::string why;
    if (!snapshot_->writePng(session_->engine().drawing().list(), file, &why)) throw ScriptError("shot: " + why);
}

void ScriptRunner::dumpUsageReports() {
    nlohmann::json all = nlohmann::json::array();
    if (const analytics::MemoryUsageReports* kept = session_->memoryUsageReports())
        for (const auto& report : kept->reports()) all.push_back(nlohmann::json::parse(report.toJson()));
    emit({{"reports", std::move(all)}});
}

void ScriptRunner::dumpSettings() {
    settings::StoredSettings& store = session_->store();
    // What a restart would see: the writes made so far are on disk first.
    store.flush(std::chrono::seconds(10));
    // Written key by key: an ordered object would look up every key it adds, and the entries
    // come sorted and unique already.
    std::string line = "{\"settings\":{";
    bool first = true;
    for (const auto& entry : store.entries()) {
        if (!first) line += ',';
        first = false;
        line += dumpLine(entry.key);
        line += ':';
        std::visit([&](const auto& value) { line += dumpLine(value); }, entry.value);
    }
    line += "}}";
    out_ << line << '\n' << std::flush;
}

void ScriptRunner::sound() {
    audio::MeteredAudioOutput* meter = session_->soundMeter();
    if (meter == nullptr) throw ScriptError("sound: this run's output is not measured");
    const audio::SoundLevels levels = meter->takeLevels();
    emit({{"sound", {{"seconds", levels.seconds}, {"peak", levels.peak}, {"rms", levels.rms}}}});
}

} // namespace app
