#include "shell/WordAutomaton.h"

#include <algorithm>
#include <deque>

namespace {

// The trie while it is built: children per node, flattened once complete.
struct BuildNode {
    std::vector<std::pair<uint8_t, uint32_t>> children;
    bool isWord = false;
};

} // namespace

WordAutomaton::WordAutomaton(std::span<const std::string> words) {
    std::vector<BuildNode> trie(1);
    for (const std::string& word : words) {
        if (word.empty()) continue;
        uint32_t node = 0;
        for (const char c : word) {
            const auto byte = static_cast<uint8_t>(c);
            auto& kids = trie[node].children;
            auto it = std::find_if(kids.begin(), kids.end(), [byte](const auto& e) { return e.first == byte; });
            if (it != kids.end()) {
                node = it->second;
                continue;
            }
            const auto next = static_cast<uint32_t>(trie.size());
            kids.emplace_back(byte, next);
            trie.emplace_back();
            node = next;
        }
        if (!trie[node].isWord) ++wordCount_;
        trie[node].isWord = true;
    }

    nodes_.resize(trie.size());
    for (std::size_t i = 0; i < trie.size(); ++i) {
        auto& kids = trie[i].children;
        std::sort(kids.begin(), kids.end());
        nodes_[i].firstEdge = static_cast<uint32_t>(edges_.size());
        nodes_[i].edgeCount = static_cast<uint32_t>(kids.size());
        nodes_[i].isWord = nodes_[i].matches = trie[i].isWord;
        for (const auto& [byte, target] : kids) edges_.push_back({byte, target});
    }

    rootNext_.assign(256, 0);
    for (const auto& [byte, target] : trie[0].children) rootNext_[byte] = target;

    // Failure links breadth first: a node's link is the longest proper suffix that is also
    // a path from the root, found from its parent's link.
    std::deque<uint32_t> queue;
    for (const auto& [byte, target] : trie[0].children) queue.push_back(target);
    while (!queue.empty()) {
        const uint32_t node = queue.front();
        queue.pop_front();
        const Node& here = nodes_[node];
        for (uint32_t e = here.firstEdge; e < here.firstEdge + here.edgeCount; ++e) {
            const Edge edge = edges_[e];
            const uint32_t fail = step(nodes_[node].fail, edge.byte);
            nodes_[edge.target].fail = fail;
            nodes_[edge.target].matches = nodes_[edge.target].matches || nodes_[fail].matches;
            queue.push_back(edge.target);
        }
    }
}

uint32_t WordAutomaton::child(uint32_t node, uint8_t byte) const {
    const Node& n = nodes_[node];
    const Edge* begin = edges_.data() + n.firstEdge;
    const Edge* end = begin + n.edgeCount;
    const Edge* it = std::lower_bound(begin, end, byte, [](const Edge& e, uint8_t b) { return e.byte < b; });
    return it != end && it->byte == byte ? it->target : kNone;
}

uint32_t WordAutomaton::step(uint32_t node, uint8_t byte) const {
    while (node != 0) {
        const uint32_t next = child(node, byte);
        if (next != kNone) return next;
        node = nodes_[node].fail;
    }
    return rootNext_[byte];
}

bool WordAutomaton::containsAny(std::string_view text) const {
    if (wordCount_ == 0) return false;
    uint32_t node = 0;
    for (const char c : text) {
        node = step(node, static_cast<uint8_t>(c));
        if (nodes_[node].matches) return true;
    }
    return false;
}

bool WordAutomaton::contains(std::string_view word) const {
    if (wordCount_ == 0 || word.empty()) return false;
    uint32_t node = 0;
    for (const char c : word) {
        node = child(node, static_cast<uint8_t>(c));
        if (node == kNone) return false;
    }
    return nodes_[node].isWord;
}
