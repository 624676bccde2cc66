#include <gmock/gmock.h>

#include "platform/analytics/MemoryUsageReports.h"
#include "platform/engine/Engine.h"
#include "shell/UsageReporter.h"

namespace {

std::vector<std::string> events(const analytics::MemoryUsageReports& reports) {
    std::vector<std::string> out;
    for (const auto& r : reports.reports()) out.push_back(r.event);
    return out;
}

TEST(UsageReporter, ReportsStartPauseResumeAndQuitOnceEachAcrossScenes) {
    analytics::MemoryUsageReports reports;
    {
        engine::Engine engine;
        engine.setUsageReports(&reports);
        engine.scenes().buildList().add(0, "Start", [](engine::Engine& e) { e.createRoot("Thing"); });
        UsageReporter::start(engine);
        UsageReporter::start(engine);   // a second opening is a duplicate, not a second start
        engine.scenes().loadNow(0);
        engine.frame(0.25f);
        engine.setAppPaused(true);
        engine.setAppPaused(false);
        engine.scenes().loadNow(0);
        engine.frame(0.25f);
        engine.shutdown();
    }
    EXPECT_THAT(events(reports), ::testing::ElementsAre("start", "pause", "resume", "quit"));
    EXPECT_EQ(reports.reports()[1].scene, "Start");
    EXPECT_DOUBLE_EQ(reports.reports()[3].realTime, 0.5);
    EXPECT_EQ(reports.reports()[0].toJson().front(), '{');
}

} // namespace
