// Fuzzes what the game finds in its store: the input is a list of stored values, mostly under
// the keys the game reads (the progress, every point, every store row, the time of leaving, the
// music settings), some under keys of the input's own choosing. The game scene then loads and
// plays half a second (the board, the store, the offline earnings). Nothing may fault, whatever is stored.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/settings/StoredSettings.h"
#include "spinyard/GameSession.h"

namespace {

const std::vector<std::string>& gameKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k = {"isHelp", "level", "experience", "MaxID", "numCoin", "leaveTime",
                                      "BGM_TYPE", "BGM_VOLUME_TYPE"};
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    app::GameSession session(app::GameSession::Options{});
    settings::StoredSettings& store = session.store();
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
    engine::Engine& engine = session.engine();
    const auto loading = engine.scenes().loadAsync(1);
    for (int frame = 0; frame < 600 && !loading->isDone; ++frame) session.frame(1.0f / 60);
    for (int frame = 0; frame < 30; ++frame) session.frame(1.0f / 60);
    return 0;
}
