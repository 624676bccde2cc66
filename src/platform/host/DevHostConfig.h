#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace host {

// What the dev host plays back: how long a stand-in video runs, where the ad events go and
// what the shell's settings requests are answered with ("-1" hides that control).
struct DevHostConfig {
    float videoSeconds = 3;           // real seconds until the reward is sent
    static constexpr double kLongestVideoSeconds = 600;
    std::string sdkObject = "SDK";    // scene object that gets the video and ad events
    std::string email = "1234567890"; // the mailbox's local part
    std::string moreGame = "1";
    std::string policy = "1";
    // Interstitial, native and vendor stand-ins also send "OnAdShowSuccess" and "OnAdClose".
    // Off by default: "OnAdClose" sets the time scale to 1, which would undo the pause panel
    // that vendor ads are shown over.
    bool adEvents = false;

    // A JSON object with any of the fields above under these names: "videoSeconds",
    // "sdkObject", "email", "moreGame", "policy", "adEvents". Text that is not such an
    // object gives one log line and the defaults; a field of the wrong kind gives one log
    // line and keeps that field's default.
    static DevHostConfig parse(std::string_view json);
    // parse() of a file's text; a file that cannot be read gives one log line and the defaults.
    static DevHostConfig load(const std::filesystem::path& file);
};

} // namespace host
