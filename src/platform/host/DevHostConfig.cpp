#include "platform/host/DevHostConfig.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace host {
namespace {

using nlohmann::json;

void badField(std::string_view name, std::string_view wanted) {
    engine::Log::line("dev host config: \"" + std::string(name) + "\" is not " + std::string(wanted) +
                      "; the default stays");
}

void readText(const json& value, std::string_view name, std::string& field) {
    if (value.is_string())
        field = value.get<std::string>();
    else
        badField(name, "a text");
}

} // namespace

DevHostConfig DevHostConfig::parse(std::string_view text) {
    DevHostConfig config;
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        engine::Log::line("dev host config: not a JSON object; using the defaults");
        return config;
    }
    for (const auto& [name, value] : root.items()) {
        if (name == "videoSeconds") {
            // A video longer than the longest one would stop game time for good in all but name.
            const double seconds = value.is_number() ? value.get<double>() : -1;
            if (seconds >= 0 && seconds <= DevHostConfig::kLongestVideoSeconds)
                config.videoSeconds = static_cast<float>(seconds);
            else
                badField(name, "a number of seconds from 0 to 600");
        } else if (name == "sdkObject") {
            readText(value, name, config.sdkObject);
        } else if (name == "email") {
            readText(value, name, config.email);
        } else if (name == "moreGame") {
            readText(value, name, config.moreGame);
        } else if (name == "policy") {
            readText(value, name, config.policy);
        } else if (name == "adEvents") {
            if (value.is_boolean())
                config.adEvents = value.get<bool>();
            else
                badField(name, "true or false");
        } else {
            engine::Log::line("dev host config: unknown field \"" + name + "\" ignored");
        }
    }
    return config;
}

DevHostConfig DevHostConfig::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::line("dev host config: cannot read " + file.string() + "; using the defaults");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

} // namespace host
