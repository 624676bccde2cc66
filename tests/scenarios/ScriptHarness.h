#pragma once
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "spinyard/ScriptRunner.h"

// A player past the tutorial: a first start would enter it, and its steps hold back the dropper.
inline const std::string kPastTutorial = "set-int isHelp 0\n";

// Script lines for a game the player left a moment ago, past the tutorial: no offline-earnings
// window, no boxes for time away and no tutorial get in the way of what a test looks at.
inline const std::string kJustLeft =
    "clock \"2026-06-01 12:00:00\"\nset-str leaveTime \"2026-06-01 12:00:00\"\n" + kPastTutorial;

// Runs a script through the real runner, as `spinyard script` does, and keeps its JSON lines.
struct ScriptResult {
    int status = 0;
    std::vector<nlohmann::json> lines;

    std::vector<std::string> logs() const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.contains("log")) out.push_back(l["log"]);
        return out;
    }
    std::vector<nlohmann::json> withKey(const char* key) const {
        std::vector<nlohmann::json> out;
        for (const auto& l : lines)
            if (l.contains(key)) out.push_back(l);
        return out;
    }
    // References into the kept lines, so they can be iterated directly.
    const nlohmann::json& lastDump() const { return last("dump"); }
    const nlohmann::json& lastSettings() const { return last("settings"); }
    const nlohmann::json& last(const char* key) const {
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->contains(key)) return (*it)[key];
        static const nlohmann::json none;
        return none;
    }
};

inline ScriptResult runScript(const std::string& script, app::ScriptRunner::Options options = {}) {
    std::ostringstream out;
    std::istringstream in(script);
    ScriptResult result;
    {
        app::ScriptRunner runner(std::move(options), out);
        result.status = runner.run(in);
    }
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) result.lines.push_back(nlohmann::json::parse(line));
    return result;
}

// A child of a dumped node by name, or nullptr.
inline const nlohmann::json* dumpChild(const nlohmann::json& node, std::string_view name) {
    for (const auto& c : node["children"])
        if (c["name"] == name) return &c;
    return nullptr;
}

// The node at a path of child names below a dumped node; a missing one fails the test.
inline const nlohmann::json& dumpAt(const nlohmann::json& node, std::string_view path) {
    const nlohmann::json* here = &node;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const nlohmann::json* next = dumpChild(*here, path.substr(0, slash));
        if (next == nullptr) throw std::runtime_error("no " + std::string(path) + " below " + (*here)["name"].get<std::string>());
        here = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return *here;
}

// How many children of a dumped node carry that name.
inline int countChildren(const nlohmann::json& node, std::string_view name) {
    int n = 0;
    for (const auto& c : node["children"]) n += c["name"] == name;
    return n;
}

// The host methods called during the run, in order.
inline std::vector<std::string> hostCalls(const ScriptResult& r) {
    std::vector<std::string> out;
    for (const auto& l : r.withKey("host")) out.push_back(l["host"]);
    return out;
}
