#include "AdsFixture.h"

#include <filesystem>

#include "platform/settings/SqliteSettings.h"

using Entry = void (*)(engine::Engine&);

TEST_F(AdsFixture, EachNamedEntryCallsItsFixedHostMethod) {
    const std::pair<Entry, const char*> entries[] = {
        {OrvADManager::ShowTestNative, "ShowTestNative"}, {OrvADManager::ShowTestTable, "ShowTestChaPing"},
        {OrvADManager::ShowADOnPlay, "ShowADOnPlay"},     {OrvADManager::ShowADOnAnyWhere, "ShowADOnAnyWhere"},
        {OrvADManager::ShowADOnFinish, "ShowADOnFinish"}, {OrvADManager::ShowADOnPause, "ShowADOnPause"},
        {OrvADManager::ShowADOnStart, "ShowADOnStart"},   {OrvADManager::ShowADOnSetting, "ShowADOnSetting"},
        {OrvADManager::ShowADOnBack, "ShowADOnBack"},     {OrvADManager::GamoExit, "GamoExit"},
        {OrvADManager::ShowOPPO, "ShowOPPO"},             {OrvADManager::ShowVIVO, "ShowVIVO"},
        {OrvADManager::Show233, "Show233"},               {OrvADManager::ShowSanXing, "ShowSanXing"},
    };
    for (const auto& [entry, method] : entries) {
        scriptHost.clearCalls();
        entry(engine);
        EXPECT_EQ(hostMethods(), std::vector<std::string>{method}) << method;
    }
    scriptHost.clearCalls();
    OrvADManager::ShowOV(engine);
    EXPECT_EQ(hostMethods(), (std::vector<std::string>{"ShowOPPO", "ShowVIVO"}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AdsFixture, WithoutAHostEachShapeLogsItsOwnFailureLineOncePerCall) {
    hostPresent = false;
    OrvADManager::ShowAD(engine, "X");
    OrvADManager::ShowAD(engine, "X", "Obj");
    OrvADManager::ShowAD(engine, "X", "Obj", "M");
    OrvADManager::ShowAD(engine, "X", "Obj", "M", "V");
    OrvADManager::ShowVideoAD(engine, "Obj", "M", "V");
    OrvADManager::ShowTestTable(engine);
    OrvADManager::ShowTestTable(engine);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "接口：X()没有实现",
                               "接口：X(String GameObjectName)没有实现",
                               "接口：X(String GameObjectName,String Method)没有实现",
                               "接口：X(String GameObjectName,String Method,String CallbackValue)没有实现",
                               "接口：ShowVideo(String GameObjectName,String Method,String CallbackValue)没有实现",
                               "接口：ShowTestChaPing()没有实现",
                               "接口：ShowTestChaPing()没有实现",
                           }));
}

TEST_F(AdsFixture, AMissingMethodIsAFailureLikeNoHost) {
    scriptHost.setMissing("ShowOPPO");
    OrvADManager::ShowOV(engine);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"接口：ShowOPPO()没有实现"});
    EXPECT_EQ(scriptHost.calls().back().method, "ShowVIVO");
}

TEST_F(AdsFixture, CountedVendorAdsComeEveryClickNumPlusOneCalls) {
    std::vector<int> shownOn;
    for (int call = 1; call <= 9; ++call) {
        scriptHost.clearCalls();
        OrvADManager::ShowOV(engine, "ovKey", 2);
        if (!scriptHost.calls().empty()) {
            EXPECT_EQ(hostMethods(), (std::vector<std::string>{"ShowOPPO", "ShowVIVO"}));
            shownOn.push_back(call);
        }
    }
    EXPECT_EQ(shownOn, (std::vector<int>{3, 6, 9}));

    scriptHost.clearCalls();
    for (int call = 1; call <= 3; ++call) OrvADManager::ShowOV(engine, "everyTime", 0);
    EXPECT_EQ(scriptHost.calls().size(), 6u);
}

TEST(OrvADManagerStore, TheCountSurvivesARestart) {
    const auto folder = std::filesystem::temp_directory_path() / "spinyard-showov-test";
    std::filesystem::remove_all(folder);
    host::ScriptHost scriptHost;
    const auto session = [&](int calls) {
        auto store = settings::SqliteSettings::open(folder);
        engine::Engine engine;
        engine.setSettings(store.get());
        engine.setHostProvider([&] { return &scriptHost; });
        for (int i = 0; i < calls; ++i) OrvADManager::ShowOV(engine, "restartKey", 2);
    };
    session(2);
    EXPECT_TRUE(scriptHost.calls().empty());
    session(1);
    EXPECT_EQ(scriptHost.calls().size(), 2u);
    std::filesystem::remove_all(folder);
}

TEST_F(AdsFixture, OnlyTheLastOfTwoRewardRequestsRunsAndOnlyOnce) {
    int first = 0, second = 0;
    OrvADManager::ShowVideo(engine, [&] { ++first; });
    OrvADManager::ShowVideo(engine, [&] { ++second; });
    ASSERT_EQ(scriptHost.calls().size(), 2u);
    EXPECT_EQ(scriptHost.calls()[1].method, "ShowVideo");
    EXPECT_EQ(scriptHost.calls()[1].args, (std::vector<std::string>{"Orv_RewardManager", "RewardCallBack", ""}));
    EXPECT_EQ(log.count("激励管理器已就绪"), 1);

    engine.messages().post({"Orv_RewardManager", "RewardCallBack", "anything"});
    engine.frame(1.0f / 60);
    engine.messages().post({"Orv_RewardManager", "RewardCallBack", ""});
    engine.frame(1.0f / 60);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdsFixture, WithoutAHostAPendingRewardNeverRuns) {
    hostPresent = false;
    int rewarded = 0;
    OrvADManager::ShowVideo(engine, [&] { ++rewarded; });
    engine.frame(1.0f / 60);
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(log.count("接口：ShowVideo(String GameObjectName,String Method,String CallbackValue)没有实现"), 1);
}

TEST_F(AdsFixture, ARelayPlacedUnderAnotherNameIsAskedForByThatName) {
    engine.createRoot("MyRelay").addComponent<OrvRewardManager>();
    OrvADManager::ShowVideo(engine, [] {});
    EXPECT_EQ(scriptHost.calls().back().args[0], "MyRelay");
    EXPECT_EQ(log.count("激励管理器已就绪"), 0);
}

TEST_F(AdsFixture, ARewardThatAsksForTheNextVideoKeepsThatRequestPending) {
    int chained = 0;
    OrvADManager::ShowVideo(engine, [&] { OrvADManager::ShowVideo(engine, [&] { ++chained; }); });
    OrvRewardManager::instance(engine)->RewardCallBack();
    OrvRewardManager::instance(engine)->RewardCallBack();
    EXPECT_EQ(chained, 1);
}
