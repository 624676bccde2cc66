#pragma once
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "spinyard/ScriptRunner.h"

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
    nlohmann::json lastDump() const { return withKey("dump").back()["dump"]; }
    nlohmann::json lastSettings() const { return withKey("settings").back()["settings"]; }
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
