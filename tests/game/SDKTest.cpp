#include "ads/AdsFixture.h"

#include <string>
#include <vector>

#include "game/SDK.h"

namespace {

// Host messages to "SDK" ("Method" or "Method=value") after the game's own holds are taken.
struct AdTimeCase {
    const char* name;
    std::vector<std::string> gameHolds;
    std::vector<std::string> messages;
    std::vector<std::string> holdersAfter;
};

class SdkTimeScale : public AdsFixture, public ::testing::WithParamInterface<AdTimeCase> {};

TEST_P(SdkTimeScale, AnAdLeavesTimeAsItFoundIt) {
    const AdTimeCase& c = GetParam();
    engine.createRoot("SDK").addComponent<SDK>();
    for (const std::string& hold : c.gameHolds) engine.time().scale().hold(hold);
    for (const std::string& m : c.messages) {
        const auto eq = m.find('=');
        const std::string method = m.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : m.substr(eq + 1);
        EXPECT_TRUE(engine.messages().send("SDK", method, value)) << m;
    }
    EXPECT_EQ(engine.time().scale().holders(), c.holdersAfter);
    EXPECT_EQ(engine.time().timeScale(), c.holdersAfter.empty() ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, SdkTimeScale,
    ::testing::Values(
        AdTimeCase{"VideoShownHoldsTime", {}, {"onRewardedVideoShownEvent"}, {SDK::kVideoHold}},
        AdTimeCase{"VideoClosedWithoutOnAdClose", {}, {"onRewardedVideoShownEvent", "onRewardedVideoClosedEvent"}, {}},
        AdTimeCase{"OnAdCloseEndsAVideo", {}, {"onRewardedVideoShownEvent", "OnAdClose"}, {}},
        AdTimeCase{"EveryEventOfAVideo",
                   {},
                   {"onRewardedVideoShownEvent", "onRewardedVideoClosedEvent", "OnAdClose"},
                   {}},
        AdTimeCase{"PausePanelSurvivesOnAdClose", {"PausePanel"}, {"OnAdShowSuccess", "OnAdClose"}, {"PausePanel"}},
        AdTimeCase{"PausePanelSurvivesAVideo",
                   {"PausePanel"},
                   {"onRewardedVideoShownEvent", "onRewardedVideoClosedEvent", "OnAdClose"},
                   {"PausePanel"}},
        AdTimeCase{"LoadingSurvivesOnAdClose", {"Loading"}, {"OnAdClose"}, {"Loading"}},
        AdTimeCase{"HostHidesAndShowsTheGame", {}, {"OnHideGamo=False"}, {SDK::kHiddenHold}},
        AdTimeCase{"HostShowsTheGameAgain", {}, {"OnHideGamo=False", "OnHideGamo=True"}, {}},
        AdTimeCase{"ShowingTheGameKeepsThePausePanel", {"PausePanel"}, {"OnHideGamo=true"}, {"PausePanel"}}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
