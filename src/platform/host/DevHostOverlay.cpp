#include "platform/host/DevHostOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/core/DrawList.h"
#include "platform/engine/Engine.h"

namespace host {
namespace {

using Kind = DevHostStandIn::Kind;

constexpr float kPanelWidth = 600;
constexpr float kPanelHeight = 420;
constexpr float kBorder = 6;
constexpr float kStackStep = 24;   // each stand-in sits a little below and right of the one under it
constexpr std::size_t kStackSteps = 4;   // deeper ones stay put, on screen

std::string sequenceName(int id) { return "video " + std::to_string(id); }

const char* kindTitle(Kind kind) {
    switch (kind) {
    case Kind::Interstitial: return "dev host - interstitial ad";
    case Kind::Native: return "dev host - native ad";
    case Kind::Vendor: return "dev host - vendor ad";
    case Kind::Video: return "dev host - rewarded video";
    }
    return "dev host";
}

render::Color panelColor(Kind kind) {
    switch (kind) {
    case Kind::Interstitial: return {0.16f, 0.36f, 0.62f, 1};
    case Kind::Native: return {0.18f, 0.50f, 0.32f, 1};
    case Kind::Vendor: return {0.64f, 0.38f, 0.14f, 1};
    case Kind::Video: return {0.44f, 0.20f, 0.56f, 1};
    }
    return {0.3f, 0.3f, 0.3f, 1};
}

constexpr render::Color kWhite{1, 1, 1, 1};
constexpr render::Color kShade{0, 0, 0, 0.55f};
constexpr render::Color kTrack{0.1f, 0.1f, 0.1f, 1};
constexpr render::Color kBar{1, 0.85f, 0.25f, 1};

} // namespace

DevHostOverlay::DevHostOverlay(engine::Engine& engine, ClosedListener onClosed)
    : engine_(engine), onClosed_(std::move(onClosed)) {
    shown_.reserve(8);
}

DevHostOverlay::~DevHostOverlay() {
    // The object is not in the scene, so nothing else will take these back.
    engine_.scheduler().stopSequences(*this);
    engine_.pointers().removeHitTarget(*this);
    engine_.drawing().removeSource(*this);
}

void DevHostOverlay::onEnable() {
    engine_.drawing().addSource(*this);
    engine_.pointers().addHitTarget(*this);
}

void DevHostOverlay::onDisable() {
    engine_.pointers().removeHitTarget(*this);
    engine_.drawing().removeSource(*this);
}

void DevHostOverlay::show(DevHostStandIn standIn) {
    const bool video = standIn.kind == Kind::Video;
    const int id = standIn.id;
    const float seconds = standIn.seconds;
    shown_.push_back(std::move(standIn));
    if (video) startSequence(sequenceName(id), playVideo(id, seconds));
}

engine::Routine DevHostOverlay::playVideo(int id, float seconds) {
    co_await engine::realSeconds(seconds);
    auto it = std::find_if(shown_.begin(), shown_.end(), [id](const DevHostStandIn& s) { return s.id == id; });
    if (it != shown_.end()) close(static_cast<std::size_t>(it - shown_.begin()), Ending::Finished);
}

bool DevHostOverlay::closeTop() {
    if (shown_.empty()) return false;
    const DevHostStandIn& top = shown_.back();
    if (top.kind == Kind::Video) stopSequence(sequenceName(top.id));
    close(shown_.size() - 1, Ending::Closed);
    return true;
}

void DevHostOverlay::close(std::size_t index, Ending ending) {
    // Taken off the screen first, so a listener that shows another one finds a settled list.
    DevHostStandIn closing = std::move(shown_[index]);
    shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(index));
    if (onClosed_) onClosed_(closing, ending);
}

void DevHostOverlay::onPointerClick(const engine::PointerEvent&) { closeTop(); }

int DevHostOverlay::drawLayer() const { return std::numeric_limits<int>::max(); }

int64_t DevHostOverlay::hitOrder() const { return std::numeric_limits<int64_t>::max(); }

// Full screen while anything is shown: nothing below may take a press meant to close an ad.
bool DevHostOverlay::hits(engine::Vec2) const { return !shown_.empty(); }

void DevHostOverlay::appendDraw(render::DrawList& list) {
    if (shown_.empty()) return;
    list.addQuad({0, 0, engine_.viewport().width(), engine_.viewport().height()}, kShade);
    for (std::size_t i = 0; i < shown_.size(); ++i)
        drawStandIn(list, shown_[i], kStackStep * static_cast<float>(std::min(i, kStackSteps)));
}

void DevHostOverlay::drawStandIn(render::DrawList& list, const DevHostStandIn& standIn, float offset) {
    const float x = offset;
    const float y = -offset;
    list.addQuad({x, y, kPanelWidth + 2 * kBorder, kPanelHeight + 2 * kBorder}, kWhite);
    list.addQuad({x, y, kPanelWidth, kPanelHeight}, panelColor(standIn.kind));
    list.addText(kindTitle(standIn.kind), {x, y + 150, kPanelWidth - 40, 40}, 28, kWhite);
    list.addText(standIn.method, {x, y + 70, kPanelWidth - 40, 60}, 46, kWhite, render::TextAlign::Center, true);
    if (standIn.kind != Kind::Video) {
        list.addText("click to close", {x, y - 150, kPanelWidth - 40, 36}, 26, kWhite);
        return;
    }
    const double elapsed = engine_.time().realTime() - standIn.startedAt;
    const float progress = standIn.seconds > 0 ? std::clamp(static_cast<float>(elapsed / standIn.seconds), 0.0f, 1.0f) : 1;
    const int secondsLeft = static_cast<int>(std::ceil(std::max(0.0, standIn.seconds - elapsed)));
    list.addQuad({x, y - 20, 480, 28}, kTrack);
    list.addQuad({x, y - 20, 480, 28}, kBar, 0, progress);
    std::snprintf(countdown_.data(), countdown_.size(), "reward in %d s", secondsLeft);
    list.addText(countdown_.data(), {x, y - 80, kPanelWidth - 40, 40}, 32, kWhite);
    list.addText("click to skip (no reward)", {x, y - 150, kPanelWidth - 40, 36}, 26, kWhite);
}

} // namespace host
