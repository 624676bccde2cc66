#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ads/ADList.h"
#include "platform/engine/Engine.h"
#include "support/LogCapture.h"

TEST(ADList, AFreshListHasNineEmptyGroupsLabelledByRole) {
    const ADList list;
    const std::vector<std::string> labels = {"OV都弹广告按钮", "OPPO广告的按钮", "VIVO广告的按钮",
                                             "测试原生的按钮", "测试插屏的按钮", "游戏操作的按钮",
                                             "激励广告的按钮", "不接广告的按钮", "更新列表的按钮"};
    ASSERT_EQ(list.按钮列表.size(), labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(list.按钮列表[i].name, labels[i]);
        EXPECT_EQ(static_cast<std::size_t>(list.按钮列表[i].adType()), i);
        EXPECT_TRUE(list.按钮列表[i].按钮列表.empty());
    }
    EXPECT_TRUE(list.打印按钮名字);
    EXPECT_FALSE(list.关闭Log);
    EXPECT_FALSE(list.接口Log);
}

TEST(BtnList, NamesCompareExactlyAndRemoveTakesOneCopy) {
    BtnList group(ADType::游戏操作的按钮);
    group.Add("StoreBtn");
    group.Add("StoreBtn");
    EXPECT_TRUE(group.Contains("StoreBtn"));
    EXPECT_FALSE(group.Contains("storebtn"));
    EXPECT_FALSE(group.Contains("StoreBtn "));
    group.Remove("StoreBtn");
    EXPECT_TRUE(group.Contains("StoreBtn"));
    group.Remove("StoreBtn");
    EXPECT_FALSE(group.Contains("StoreBtn"));
    group.Remove("StoreBtn");   // nothing left: no harm
}

TEST(ADList, ReadsGroupsByPositionAndToleratesGapsInTheAsset) {
    LogCapture log;
    const auto list = ADList::Parse(R"({"打印按钮名字": false,
        "按钮列表": [{"name": "OV都弹广告按钮", "m_adType": 0, "按钮列表": ["OvBtn"]},
                     {"name": "OPPO广告的按钮", "m_adType": 1}]})");
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->打印按钮名字);
    EXPECT_TRUE(list->Contains(ADType::OV都弹广告按钮, "OvBtn"));
    EXPECT_FALSE(list->Contains(ADType::OPPO广告的按钮, "OvBtn"));   // no name list: empty
    EXPECT_FALSE(list->Contains(ADType::不接广告的按钮, "OvBtn"));   // beyond the asset's groups
    EXPECT_EQ(list->group(ADType::更新列表的按钮), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST(ADList, AMalformedAssetGivesOneLineAndNoList) {
    const char* bad[] = {"{ not json", "[1, 2]", R"({"按钮列表": 7})", R"({"按钮列表": [{"按钮列表": [1, 2]}]})",
                         R"({"打印按钮名字": "yes"})"};
    for (const char* text : bad) {
        LogCapture log;
        EXPECT_FALSE(ADList::Parse(text)) << text;
        EXPECT_EQ(log.lines().size(), 1u) << text;
    }
}

TEST(ADList, LoadSharesOneAssetAndFallsBackToTheDefault) {
    const auto folder = std::filesystem::temp_directory_path() / "spinyard-adlist-test";
    std::filesystem::create_directories(folder);
    engine::Engine engine;
    engine.assets().setFolder(folder);
    {
        LogCapture log;
        std::filesystem::remove(folder / "btnManager.json");
        const auto missing = ADList::Load(engine);
        EXPECT_EQ(missing->按钮列表.size(), 9u);
        EXPECT_EQ(log.lines().size(), 1u);
    }
    std::ofstream(folder / "btnManager.json") << R"({"按钮列表": [{"按钮列表": ["A"]}]})";
    // The default list went with its last holder: the file is read now.
    const auto first = ADList::Load(engine);
    const auto second = ADList::Load(engine);
    EXPECT_EQ(first, second);
    first->按钮列表[0].Add("B");
    EXPECT_TRUE(second->Contains(ADType::OV都弹广告按钮, "B"));
    std::filesystem::remove_all(folder);
}

TEST(ADList, TheShippedAssetReadsCleanly) {
    LogCapture log;
    engine::Engine engine;
    const auto list = ADList::Load(engine);
    EXPECT_EQ(list->按钮列表.size(), 9u);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}
