// The game reads its balance file at start. With the file as shipped it plays exactly as
// without one (the built-in numbers); a changed file changes the game; a bad one is one line
// and the built-in numbers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "game/BalanceFile.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/settings/StoredSettings.h"
#include "spinyard/GameSession.h"
#include "spinyard/ObjectDump.h"
#include "spinyard/sim/BotCatalogue.h"
#include "spinyard/sim/PlayerHands.h"
#include "spinyard/sim/PlayerTally.h"
#include "support/FileText.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(SPINYARD_CONTENT_DIR) / "assets";

// A copy of the game's assets whose balance file is `balance` (none when empty).
struct Assets {
    fs::path folder = fs::temp_directory_path() / ("spinyard-balance-" + std::to_string(::getpid()));
    explicit Assets(const std::string& balance) {
        fs::remove_all(folder);
        fs::copy(kAssets, folder);
        fs::remove(folder / "balance.json");
        if (!balance.empty()) std::ofstream(folder / "balance.json", std::ios::binary) << balance;
    }
    ~Assets() { fs::remove_all(folder); }
};

struct Lines : engine::ScopedLogSink {
    std::vector<std::string> said;
    void write(std::string_view line) override { said.emplace_back(line); }
    int count(std::string_view part) const {
        return static_cast<int>(std::count_if(said.begin(), said.end(), [&](const std::string& l) { return l.find(part) != l.npos; }));
    }
};

struct Outcome {
    nlohmann::ordered_json settings = nlohmann::ordered_json::object();
    std::string tree;
};

// A greedy player's first hour from an hour away (offline earnings and their boxes), seeded.
Outcome playAnHour(const fs::path& assets, double hours = 1) {
    app::GameSession::Options options;
    options.host = app::GameSession::HostKind::Script;
    app::GameSession session(options);
    engine::Engine& engine = session.engine();
    engine.assets().setFolder(assets);
    engine.drawing().setListWanted(false);
    engine.clock().set(*engine::LocalDateTime::parse("2026-06-01 12:00:00"), engine.time().realTime());
    settings::StoredSettings& store = session.store();
    store.setInt("isHelp", 0);
    store.setString("leaveTime", "2026-06-01 11:00:00");
    engine.scenes().loadNow(1);
    sim::PlayerTally tally;
    sim::PlayerHands hands(session, tally, 1.0f / 60);
    const auto bot = sim::BotCatalogue::builtIn().make("greedy");
    while (engine.time().realTime() < hours * 3600) {
        bot->act(hands, 0.5);
        for (int frame = 0; frame < 30; ++frame) session.frame(1.0f / 60);
    }
    session.setAppPaused(true);   // owners save
    Outcome outcome;
    for (const auto& entry : store.entries())
        std::visit([&](const auto& value) { outcome.settings[entry.key] = value; }, entry.value);
    nlohmann::ordered_json tree = nlohmann::ordered_json::array();
    for (const auto& root : engine.roots()) tree.push_back(app::dumpObject(*root));
    outcome.tree = tree.dump();
    return outcome;
}

nlohmann::ordered_json builtInFile() { return nlohmann::ordered_json::parse(BalanceFile::text(*Balance::builtIn())); }

nlohmann::ordered_json componentOf(const nlohmann::ordered_json& node, const std::string& name, const std::string& component) {
    if (node.value("name", "") == name && node["components"].contains(component)) return node["components"][component];
    for (const auto& child : node["children"])
        if (auto found = componentOf(child, name, component); !found.is_null()) return found;
    return nullptr;
}

// What the dropper and the boost were set to in a game played on these assets.
std::pair<double, double> dropperAndBoostSeconds(const fs::path& assets) {
    app::GameSession session(app::GameSession::Options{});
    engine::Engine& engine = session.engine();
    engine.assets().setFolder(assets);
    engine.scenes().loadNow(1);
    for (int frame = 0; frame < 3; ++frame) session.frame(1.0f / 60);
    const auto tree = app::dumpObject(*engine.findObject("GameCtrl"));
    return {componentOf(tree, "boxCtrl", "BoxCtrl")["timeSize"].get<double>(),
            componentOf(tree, "GameCtrl", "GameCtrl")["AdditionTime"].get<double>()};
}

} // namespace

// A seeded hour of play (purchases, merges, level-ups that grow the board, boxes, gift boxes,
// offline earnings) ends in the same stored state and object tree with the shipped file as
// without any.
TEST(BalanceScenario, TheShippedBalanceFilePlaysAsTheBuiltInNumbers) {
    const Outcome shipped = playAnHour(kAssets);
    const Assets none("");
    const Outcome builtIn = playAnHour(none.folder);
    EXPECT_EQ(shipped.settings, builtIn.settings);
    EXPECT_EQ(shipped.tree, builtIn.tree);
    EXPECT_GT(shipped.settings.value("level", 0), 10);   // the hour did play
}

// The game takes its numbers from the file at start; a bad file is one line naming the field,
// and the built-in numbers play.
TEST(BalanceScenario, TheGameReadsItsBalanceFileAtStart) {
    auto quick = builtInFile();
    quick["dropper"]["seconds"] = 5;
    quick["boost"]["seconds"] = 60;
    {
        const Assets changed(quick.dump());
        EXPECT_EQ(dropperAndBoostSeconds(changed.folder), std::make_pair(5.0, 60.0));
    }
    auto bad = builtInFile();
    bad["dropper"]["seconds"] = -1;
    const Assets broken(bad.dump());
    Lines log;
    EXPECT_EQ(dropperAndBoostSeconds(broken.folder), std::make_pair(10.0, 300.0));
    EXPECT_EQ(log.count("balance: \"dropper.seconds\" must be above 0; playing with the built-in balance"), 1);
    EXPECT_EQ(log.count("balance"), 1);
}

// `spinyard balance` prints the built-in balance: the file the game ships.
TEST(BalanceScenario, TheBalanceCommandPrintsTheShippedFile) {
    std::unique_ptr<FILE, int (*)(FILE*)> out(::popen(SPINYARD_BINARY " balance", "r"), ::pclose);
    ASSERT_TRUE(out);
    std::string printed;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, out.get())) > 0;) printed.append(chunk, n);
    EXPECT_EQ(printed, fileText(kAssets / "balance.json"));
}
