// The game in a web page (see WebApp). The page passes its address's query as arguments:
// --scene N starts in scene N of the build list, --seed N seeds the game's random source,
// --record keeps a recording of the session for spinyard.saveRecording().
#include <charconv>
#include <exception>
#include <string>
#include <string_view>

#include "WebApp.h"
#include "platform/core/Log.h"

extern "C" void spinyard_page_failed();

namespace {

template <typename Number>
void readNumber(std::string_view option, const char* text, Number& out) {
    const std::string_view word = text ? text : "";
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size()) {
        engine::Log::line("web: the option " + std::string(option) + " needs a number, not \"" + std::string(word) +
                          "\"; it is ignored");
        return;
    }
    out = value;
}

} // namespace

int main(int argc, char** argv) {
    app::WebApp::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (option == "--scene") readNumber(option, value, options.startScene), ++i;
        else if (option == "--seed") readNumber(option, value, options.seed), ++i;
        else if (option == "--record") options.record = true;
        else engine::Log::line("web: unknown option \"" + std::string(option) + "\" is ignored");
    }
    // Lives as long as the page: the browser runs its frames after main returns.
    static app::WebApp game(options);
    try {
        if (game.start()) return 0;
    } catch (const std::exception& error) {
        engine::Log::line(std::string("web: the game could not start: ") + error.what());
    }
    spinyard_page_failed();   // the page says so; the reason is in the console
    return 1;
}
