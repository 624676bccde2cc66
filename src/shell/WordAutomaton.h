#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Answers "does this text contain any of the words?" and "is it one of the words?" in time
// that grows with the text, not with the list: an Aho-Corasick automaton over the words'
// bytes, built once. Byte order equals code-point order in UTF-8, so the answers are those
// of an ordinal, case-sensitive comparison.
class WordAutomaton {
public:
    WordAutomaton() = default;
    explicit WordAutomaton(std::span<const std::string> words);

    bool containsAny(std::string_view text) const;
    bool contains(std::string_view word) const;
    bool empty() const { return wordCount_ == 0; }
    std::size_t nodeCount() const { return nodes_.size(); }

private:
    struct Node {
        uint32_t firstEdge = 0;   // edges [firstEdge, firstEdge + edgeCount), sorted by byte
        uint32_t edgeCount = 0;
        uint32_t fail = 0;
        bool isWord = false;      // a word ends here
        bool matches = false;     // a word ends here or at one of its suffixes
    };
    struct Edge {
        uint8_t byte;
        uint32_t target;
    };
    static constexpr uint32_t kNone = ~uint32_t{0};

    uint32_t child(uint32_t node, uint8_t byte) const;
    uint32_t step(uint32_t node, uint8_t byte) const;

    std::vector<Node> nodes_;
    std::vector<Edge> edges_;
    // Most steps start again at the root; a full table there saves a search per byte.
    std::vector<uint32_t> rootNext_;
    std::size_t wordCount_ = 0;
};
