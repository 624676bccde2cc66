// The sensitive-word check: 10,000 words against a 200-character text; Time is nanoseconds per
// check. "Scan" is one pass over the list with a substring search per word, "Automaton" the
// filter's Aho-Corasick automaton built once from the same list. Both see a text that holds
// no word (every word is tried) and one that holds a word near its end.
#include "shell/WordAutomaton.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kWords = 10000;
constexpr int kTextCharacters = 200;

// Common characters of chat text; words and texts draw from the same ones, so partial
// matches are frequent and the automaton's failure links get real work.
const std::vector<std::string>& characters() {
    static const std::vector<std::string> chars = [] {
        std::vector<std::string> c;
        for (const char* s : {"的", "一", "是", "不", "了", "人", "我", "在", "有", "他", "这", "中", "大", "来", "上",
                              "国", "个", "到", "说", "们", "为", "子", "和", "你", "地", "出", "道", "也", "时", "年"})
            c.emplace_back(s);
        for (char l = 'a'; l <= 'z'; ++l) c.emplace_back(1, l);
        return c;
    }();
    return chars;
}

std::string randomText(std::mt19937& random, int length) {
    std::string s;
    for (int i = 0; i < length; ++i) s += characters()[random() % characters().size()];
    return s;
}

struct Fixture {
    std::vector<std::string> words;
    std::string clean;
    std::string dirty;
    WordAutomaton automaton;

    Fixture() {
        std::mt19937 random(11);
        // Four to seven characters, so a random text rarely holds one by chance.
        while (static_cast<int>(words.size()) < kWords) words.push_back(randomText(random, 4 + random() % 4));
        const WordAutomaton probe(words);
        do clean = randomText(random, kTextCharacters);
        while (probe.containsAny(clean));
        dirty = clean.substr(0, clean.size() - words[kWords / 2].size()) + words[kWords / 2];
        automaton = WordAutomaton(words);
    }
};

const Fixture& fixture() {
    static const Fixture f;
    return f;
}

bool scan(const std::vector<std::string>& words, std::string_view text) {
    for (const auto& w : words)
        if (text.find(w) != std::string_view::npos) return true;
    return false;
}

void Scan(benchmark::State& state, bool dirty) {
    const Fixture& f = fixture();
    const std::string& text = dirty ? f.dirty : f.clean;
    for (auto _ : state) benchmark::DoNotOptimize(scan(f.words, text));
}

void Automaton(benchmark::State& state, bool dirty) {
    const Fixture& f = fixture();
    const std::string& text = dirty ? f.dirty : f.clean;
    for (auto _ : state) benchmark::DoNotOptimize(f.automaton.containsAny(text));
}

void Build(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) benchmark::DoNotOptimize(WordAutomaton(f.words).nodeCount());
    state.SetLabel(std::to_string(f.automaton.nodeCount()) + " nodes");
}

BENCHMARK_CAPTURE(Scan, clean, false);
BENCHMARK_CAPTURE(Automaton, clean, false);
BENCHMARK_CAPTURE(Scan, dirty, true);
BENCHMARK_CAPTURE(Automaton, dirty, true);
BENCHMARK(Build)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
