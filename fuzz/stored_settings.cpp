// Fuzzes what the game finds in its store: the input is a list of stored values, mostly under
// the keys the game reads (the progress, every point, every store row, the time of leaving, the
// boost, the music settings), some under keys of the input's own choosing. Each input then starts
// the parts of the game that read the store, the real components in a scene of only them (the
// game controller with its board, the store rows, the offline earnings, the tutorial, the music
// manager without its music), and plays one frame, long enough for the time away to be paid.
// One engine serves the whole run: each input first unloads the last one's scene, survivors
// included, then stores its values, so no input sees another's objects or values. Nothing may
// fault, whatever is stored.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "content/ContentKit.h"
#include "content/game/EconomyViews.h"
#include "content/game/GameViews.h"
#include "game/GainCtrl.h"
#include "game/GameCtrl.h"
#include "game/GoodsCtrl.h"
#include "game/GoodsItem.h"
#include "platform/engine/Engine.h"
#include "platform/settings/StoredSettings.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "shell/Orv_BgmManager.h"
#include "spinyard/GameSession.h"

namespace {

using content::kit::child;

const std::vector<std::string>& gameKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k = {"isHelp", "level", "experience", "MaxID", "numCoin", "leaveTime",
                                      "BGM_TYPE", "BGM_VOLUME_TYPE", "numCoin_unreadable", "pendingFreeBox", "boostLeftMs"};
        for (int id = 1; id <= 24; ++id) k.push_back("Point_" + std::to_string(id));
        for (int row = 2; row <= 40; ++row) k.push_back("BuyNum_" + std::to_string(row));
        return k;
    }();
    return keys;
}

// Reads the input front to back; past its end every read gives zeros.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    int32_t integer() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | byte();
        return static_cast<int32_t>(value);
    }
    std::string text() {
        const std::size_t length = byte();
        std::string out;
        while (out.size() < length && !empty()) out.push_back(static_cast<char>(byte()));
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The game scene's objects that the store's readers look up, and nothing that only draws.
void buildStoreReaders(engine::Engine& engine) {
    // The music manager without its music: making the loop costs more than all the rest.
    engine.createRoot("Orv_BGM Manager").addComponent<Orv_BgmManager>().setUp();
    engine::SceneObject& root = engine.createRoot("GameCtrl");
    engine::SceneObject& bar = child(child(root, "LevelBar"), "bg");
    bar.addComponent<widgets::Slider>();
    child(bar, "Label").addComponent<widgets::Label>();
    child(root, "CoinText").addComponent<widgets::Label>();
    child(root, "LandingPoints").addComponent<widgets::Grid>().cellsPerLine = 3;
    // The store window as GoodsCtrl finds its rows.
    engine::SceneObject& store = child(root, "StoreWindow");
    store.addComponent<GoodsCtrl>();
    child(child(store, "GoodsList"), "GoodsScrollView").addComponent<widgets::Grid>().cellsPerLine = 1;
    store.setActive(false);
    content::buildGainView(child(root, "Gain"));
    engine::SceneObject& help = child(root, "HelpView");
    engine::SceneObject& hand = child(root, "HelpHand");
    content::buildHelpHand(hand);
    content::buildHelpView(help, hand);
    root.addComponent<GameCtrl>();
}

// A store row as GoodsItem reads and shows it (the price its stored purchases reached), without
// the pictures and buttons that make the real row dear to build 39 times per input.
void buildReadingRow(engine::SceneObject& row) {
    row.addComponent<GoodsItem>();
    child(row, "price").addComponent<widgets::Label>();
}

constexpr int kReadersScene = 90;
constexpr int kEmptyScene = 91;

app::GameSession& session() {
    static app::GameSession* const made = [] {
        auto* s = new app::GameSession(app::GameSession::Options{});
        s->engine().scenes().buildList().add(kReadersScene, "StoreReaders", buildStoreReaders);
        s->engine().scenes().buildList().add(kEmptyScene, "Empty", [](engine::Engine&) {});
        s->engine().templates().add("GoodsBar", buildReadingRow);
        s->engine().drawing().setListWanted(false);   // nothing looks at the frames
        return s;
    }();
    return *made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    app::GameSession& game = session();
    engine::Engine& engine = game.engine();
    // The last input's readers save as they go: gone before this input's values are stored.
    engine.scenes().loadNow(kEmptyScene);
    settings::StoredSettings& store = game.store();
    store.clear();
    for (int record = 0; record < 64 && !input.empty(); ++record) {
        const std::uint8_t selector = input.byte();
        const std::string key = selector < 200 ? gameKeys()[selector % gameKeys().size()] : input.text();
        // Small numbers near the edges of each range are the interesting ones.
        if (input.byte() % 2 == 0) {
            const std::uint8_t form = input.byte();
            store.setInt(key, form < 128 ? static_cast<int8_t>(form) : input.integer());
        } else {
            store.setString(key, input.text());
        }
    }
    if (!engine.scenes().loadNow(kReadersScene)) return 0;
    // One frame starts every reader and, being longer than its delay, pays the time away.
    game.frame(GainCtrl::kShowDelay + 0.05f);
    return 0;
}
