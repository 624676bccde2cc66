#include "platform/host/DevHost.h"

#include <algorithm>
#include <array>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/host/DevHostOverlay.h"
#include "platform/settings/StoredSettings.h"

namespace host {
namespace {

using Kind = DevHostStandIn::Kind;

enum class Handling : uint8_t { Ad, Video, Setting, ClearData, OpenPage, ExitPrompt };

// Every method the system may call, as a publisher's native side would have it.
struct Method {
    std::string_view name;
    Handling handling;
    Kind kind = Kind::Interstitial;                   // Ad
    std::string DevHostConfig::*setting = nullptr;    // Setting: the configured answer
    std::string_view page = {};                       // OpenPage: what would open
};

constexpr std::array kMethods{
    Method{"ShowADOnPlay", Handling::Ad, Kind::Interstitial},
    Method{"ShowADOnAnyWhere", Handling::Ad, Kind::Interstitial},
    Method{"ShowADOnFinish", Handling::Ad, Kind::Interstitial},
    Method{"ShowADOnPause", Handling::Ad, Kind::Interstitial},
    Method{"ShowADOnStart", Handling::Ad, Kind::Interstitial},
    Method{"ShowADOnSetting", Handling::Ad, Kind::Interstitial},
    Method{"ShowADOnBack", Handling::Ad, Kind::Interstitial},
    Method{"ShowTestChaPing", Handling::Ad, Kind::Interstitial},
    Method{"ShowTestTable", Handling::Ad, Kind::Interstitial},
    Method{"ShowTestNative", Handling::Ad, Kind::Native},
    Method{"ShowOPPO", Handling::Ad, Kind::Vendor},
    Method{"ShowVIVO", Handling::Ad, Kind::Vendor},
    Method{"ShowOV", Handling::Ad, Kind::Vendor},
    Method{"Show233", Handling::Ad, Kind::Vendor},
    Method{"ShowSanXing", Handling::Ad, Kind::Vendor},
    Method{"ShowVideo", Handling::Video},
    Method{"SetEmail", Handling::Setting, {}, &DevHostConfig::email},
    Method{"SetMoreGame", Handling::Setting, {}, &DevHostConfig::moreGame},
    Method{"SetPolicy", Handling::Setting, {}, &DevHostConfig::policy},
    Method{"CleanPackageData", Handling::ClearData},
    Method{"MoreGame", Handling::OpenPage, {}, nullptr, "the more-games page"},
    Method{"Policy", Handling::OpenPage, {}, nullptr, "the privacy policy"},
    Method{"GamoExit", Handling::ExitPrompt},
};

// The video and the settings requests take (receiver, method, value); the rest nothing.
std::size_t argumentCount(Handling handling) {
    return handling == Handling::Video || handling == Handling::Setting ? 3 : 0;
}

const Method* findMethod(std::string_view name, std::size_t arguments) {
    auto it = std::find_if(kMethods.begin(), kMethods.end(), [&](const Method& m) { return m.name == name; });
    if (it == kMethods.end() || argumentCount(it->handling) != arguments) return nullptr;
    return &*it;
}

std::string describeCall(std::string_view method, std::span<const std::string> args) {
    std::string text = "dev host: " + std::string(method) + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) text += ", ";
        text += '"' + args[i] + '"';
    }
    return text + ")";
}

} // namespace

DevHost::DevHost(engine::Engine& engine, DevHostConfig config)
    : engine_(engine),
      config_(std::move(config)),
      // Outside the scene: no scene change, lookup or dump meets it.
      overlayObject_(std::make_unique<engine::SceneObject>(engine, "DevHostOverlay")) {
    overlay_ = &overlayObject_->addComponent<DevHostOverlay>(
        engine, [this](const DevHostStandIn& standIn, DevHostOverlay::Ending ending) {
            onClosed(standIn, ending == DevHostOverlay::Ending::Finished);
        });
}

DevHost::~DevHost() = default;

const std::vector<DevHostStandIn>& DevHost::shown() const { return overlay_->shown(); }

void DevHost::call(std::string_view method, std::span<const std::string> args) {
    const Method* found = findMethod(method, args.size());
    if (!found) {
        engine::Log::line(describeCall(method, args) + " - no such method");
        throw HostCallError("the dev host has no method " + std::string(method) + " with " +
                            std::to_string(args.size()) + " arguments");
    }
    engine::Log::line(describeCall(method, args));
    switch (found->handling) {
    case Handling::Ad: showAd(found->kind, method); break;
    case Handling::Video: showVideo(args); break;
    case Handling::Setting: answerSetting(args, config_.*(found->setting)); break;
    case Handling::ClearData: clearStoredSettings(); break;
    case Handling::OpenPage: engine::Log::line("dev host: would open " + std::string(found->page)); break;
    case Handling::ExitPrompt: engine::Log::line("dev host: would ask whether to leave the game"); break;
    }
}

void DevHost::showAd(Kind kind, std::string_view method) {
    DevHostStandIn standIn;
    standIn.kind = kind;
    standIn.method = std::string(method);
    standIn.id = nextId_++;
    overlay_->show(std::move(standIn));
    if (config_.adEvents) post(config_.sdkObject, "OnAdShowSuccess");
}

void DevHost::showVideo(std::span<const std::string> args) {
    DevHostStandIn standIn;
    standIn.kind = Kind::Video;
    standIn.method = "ShowVideo";
    standIn.id = nextId_++;
    standIn.reward = {args[0], args[1], args[2]};
    standIn.seconds = config_.videoSeconds;
    standIn.startedAt = engine_.time().realTime();
    // The game stops its time when told the video is up; the countdown runs on real time.
    post(config_.sdkObject, "onRewardedVideoShownEvent");
    overlay_->show(std::move(standIn));
}

void DevHost::answerSetting(std::span<const std::string> args, const std::string& value) {
    engine::Log::line("dev host: answers " + args[0] + "." + args[1] + "(\"" + value + "\")");
    post(args[0], args[1], value);
}

void DevHost::clearStoredSettings() {
    try {
        engine_.settings().clear();
    } catch (const std::exception& e) {
        engine::Log::line(std::string("dev host: stored settings not cleared: ") + e.what());
        throw HostCallError("the dev host could not clear the stored settings");
    }
    engine::Log::line("dev host: stored settings cleared");
    // The answer the log-out button asks for once the data is gone.
    post("Orv_LogOutButton", "CleanPackageCallBack");
}

void DevHost::onClosed(const DevHostStandIn& standIn, bool finished) {
    if (standIn.kind != Kind::Video) {
        engine::Log::line("dev host: " + standIn.method + " closed");
        if (config_.adEvents) post(config_.sdkObject, "OnAdClose");
        return;
    }
    if (finished) {
        engine::Log::line("dev host: video watched; reward sent to " + standIn.reward.object + "." +
                          standIn.reward.method);
        engine_.messages().post(standIn.reward);
    } else {
        engine::Log::line("dev host: video closed early; no reward");
    }
    post(config_.sdkObject, "onRewardedVideoClosedEvent");
    post(config_.sdkObject, "OnAdClose");
}

void DevHost::post(const std::string& object, std::string_view method, std::string value) {
    engine_.messages().post({object, std::string(method), std::move(value)});
}

} // namespace host
