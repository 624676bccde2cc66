#include "SimPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Bot.h"
#include "PlayerHands.h"
#include "game/GameCtrl.h"
#include "platform/engine/Engine.h"
#include "spinyard/GameSession.h"

namespace sim {
namespace {

// A well-mixed seed per player and opening, so no two share a random sequence.
uint64_t mix(uint64_t value) {
    value += 0x9e3779b97f4a7c15ull;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31);
}

// Loading takes some ten frames; this many means it never finishes.
constexpr int kMostLoadFrames = 10000;

} // namespace

SimPlayer::SimPlayer(Setup setup, std::unique_ptr<Bot> bot) : setup_(std::move(setup)), bot_(std::move(bot)) {}

SimPlayer::~SimPlayer() = default;

engine::LocalDateTime SimPlayer::lifeStart() { return {2026, 6, 1, 9, 0, 0}; }

double SimPlayer::lifeSeconds() const {
    return session_ ? sessionStart_ + session_->engine().time().realTime() : closedAt_;
}

PlayerRecord SimPlayer::run() {
    record_.player = setup_.player;
    record_.bot = std::string(bot_->name());
    record_.rows.reserve(static_cast<std::size_t>(setup_.hours * 60) + 1);
    // A player past the tutorial, starting now: no time away on the first opening.
    store_.setInt(GameCtrl::kIsHelpKey, 0);
    store_.setString("leaveTime", lifeStart().toString());
    const double end = setup_.hours * 3600;
    while (closedAt_ < end) {
        const Visit visit = bot_->visitAfter(closedAt_);
        const double start = std::max(visit.start, closedAt_);
        if (start >= end) break;
        recordUpTo(start);
        closedAt_ = start;
        playVisit(std::min(visit.end, end));
    }
    recordUpTo(end);
    return std::move(record_);
}

void SimPlayer::playVisit(double until) {
    app::GameSession::Options options;
    options.seed = mix(setup_.seed ^ mix(static_cast<uint64_t>(setup_.player)) ^ mix(static_cast<uint64_t>(closedAt_)));
    options.host = app::GameSession::HostKind::Script;
    options.store = &store_;
    options.contentFolder = setup_.contentFolder;
    options.sounds = setup_.sounds;
    session_ = std::make_unique<app::GameSession>(options);
    sessionStart_ = closedAt_;
    engine::Engine& engine = session_->engine();
    // Nobody looks: the frames lay out but build no draw list.
    engine.drawing().setListWanted(false);
    if (setup_.balance) Balance::use(engine, setup_.balance);
    const auto at = lifeStart().secondsSinceEpoch() + std::llround(sessionStart_);
    engine.clock().set(engine::LocalDateTime::fromSecondsSinceEpoch(at), 0);
    const auto loading = engine.scenes().loadAsync(1);
    for (int i = 0; i < kMostLoadFrames && !loading->isDone; ++i) session_->frame(kFrameSeconds);

    PlayerHands hands(*session_, tally_, kFrameSeconds);
    while (lifeSeconds() < until && !engine.isShutDown()) {
        const GameCtrl* game = GameCtrl::find(engine);
        const CoinAmount balanceBefore = game ? game->numCoin : CoinAmount();
        const double spent = tally_.coinsSpent, offline = tally_.fromOffline;
        const int64_t decisionFrame = engine.time().frameCount();
        const bool stalled = game != nullptr && !game->HasFreePoint();
        bot_->act(hands, kFramesPerDecision * kFrameSeconds);
        while (engine.time().frameCount() - decisionFrame < kFramesPerDecision && lifeSeconds() < until)
            session_->frame(kFrameSeconds);
        hands.settleHostCalls();
        const int64_t played = engine.time().frameCount() - decisionFrame;
        if (stalled) tally_.stalledSeconds += static_cast<double>(played) * kFrameSeconds;
        if (setup_.framesDone) setup_.framesDone->fetch_add(played, std::memory_order_relaxed);
        if (const GameCtrl* after = GameCtrl::find(engine)) {
            double gained = 0;
            try {
                gained = (after->numCoin - balanceBefore).toFloat();
            } catch (const std::exception&) {
                gained = 0;   // past the largest amount: the ceiling holds the balance anyway
            }
            const double earned = gained + (tally_.coinsSpent - spent) - (tally_.fromOffline - offline);
            const double boostShare = after->addition > 1 ? 1 - 1 / after->addition : 0;
            tally_.fromBoost += earned * boostShare;
            tally_.fromSpinners += earned * (1 - boostShare);
        }
        readGame();
        recordUpTo(lifeSeconds());
    }
    closedAt_ = lifeSeconds();
    // Closing the game as a player does: the owners save, the moment of leaving is stored.
    session_.reset();
}

void SimPlayer::readGame() {
    const GameCtrl* game = session_ ? GameCtrl::find(session_->engine()) : nullptr;
    if (game == nullptr) return;
    shown_.balance = game->numCoin.toString();
    shown_.balanceValue = std::strtod(shown_.balance.c_str(), nullptr);
    shown_.level = game->level();
    shown_.maxId = game->MaxID;
    shown_.experience = game->experience();
}

void SimPlayer::recordUpTo(double lifeSeconds) {
    int next = record_.rows.empty() ? 1 : record_.rows.back().minute + 1;
    for (; next * 60.0 <= lifeSeconds + 1e-9; ++next) {
        TimelineRow row = shown_;
        row.minute = next;
        row.tally = tally_;
        if (row.balance.empty()) row.balance.assign(1, '0');
        record_.rows.push_back(std::move(row));
    }
}

} // namespace sim
