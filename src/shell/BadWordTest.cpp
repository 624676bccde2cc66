#include "shell/BadWordTest.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/LiveInstance.h"
#include "platform/engine/Transform.h"
#include "platform/core/Log.h"

BadWordTest* BadWordTest::instance(const engine::Engine& engine) { return engine::LiveInstance<BadWordTest>::find(engine); }

void BadWordTest::setUp() {
    if (object().name() != kObjectName) object().setName(kObjectName);
    // At the origin, unturned, at unit scale (what the ad layer's Zero does; the filter sits below it).
    transform().setPosition({0, 0, 0});
    transform().setLocalEulerAngles({0, 0, 0});
    transform().setLocalScale({1, 1, 1});
    engine::Log::line("敏感词检测器已就绪");
}

void BadWordTest::onCreate() {
    if (const BadWordTest* live = instance(engine()); live == nullptr) {
        engine::LiveInstance<BadWordTest>::set(*this);
    } else if (live != this) {
        engine().destroy(object());
    }
    engine().keepAcrossScenes(object());
}

bool BadWordTest::HaveBadWord(engine::Engine& engine, std::string_view str) {
    CreateBadWordTestManager(engine);
    BadWordTest* filter = instance(engine);
    return filter != nullptr && filter->new_BadWordTest(str);
}

bool BadWordTest::IsBadWord(engine::Engine& engine, std::string_view str) {
    CreateBadWordTestManager(engine);
    BadWordTest* filter = instance(engine);
    return filter != nullptr && filter->f_BadWordTest(str);
}

bool BadWordTest::IsNotBadWord(engine::Engine& engine, std::string_view str) { return !IsBadWord(engine, str); }

void BadWordTest::CreateBadWordTestManager(engine::Engine& engine) {
    CreateBadWordTestInstance(engine);
    LoadBadWordText(engine);
    BuildBadWordList(engine);
}

void BadWordTest::CreateBadWordTestInstance(engine::Engine& engine) {
    if (instance(engine)) {
        engine::Log::line("敏感词检测器已创建");
        return;
    }
    engine::Log::line("敏感词检测器不存在，创建敏感词检测器");
    engine::SceneObject& holder = engine.createRoot("GameObject");
    BadWordTest& filter = holder.addComponent<BadWordTest>();
    // Made while a scene is being built, it is created only when the build ends: it is the
    // filter from now on all the same.
    if (!instance(engine)) engine::LiveInstance<BadWordTest>::set(filter);
    filter.setUp();
}

void BadWordTest::LoadBadWordText(engine::Engine& engine) {
    BadWordTest* filter = instance(engine);
    if (filter == nullptr) return;
    if (filter->badWordText || filter->textMissing_) {
        engine::Log::line("已加载屏蔽词文件");
        return;
    }
    engine::Log::line("没有加载屏蔽词文件");
    filter->badWordText = engine.assets().text(kAssetName);
    if (!filter->badWordText) {
        // The asset's own line says what is missing; without words every text passes.
        filter->textMissing_ = true;
        return;
    }
    engine::Log::line("屏蔽词文件加载成功");
}

void BadWordTest::BuildBadWordList(engine::Engine& engine) {
    BadWordTest* filter = instance(engine);
    if (filter == nullptr) return;
    if (!filter->BadWordList.empty()) {
        engine::Log::line("已加载屏蔽词列表");
        return;
    }
    engine::Log::line("没有加载屏蔽词列表");
    filter->BadWordList = SplitWords(filter->badWordText.value_or(std::string()));
    filter->words_ = WordAutomaton(filter->BadWordList);
    engine::Log::line("屏蔽词列表加载成功");
}

std::vector<std::string> BadWordTest::SplitWords(std::string_view text) {
    static constexpr std::string_view kIdeographicComma = "\xE3\x80\x81";   // U+3001
    std::vector<std::string> words;
    auto keep = [&words](std::string_view piece) {
        if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
        if (!piece.empty()) words.emplace_back(piece);
    };
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t separator = 0;
        if (text[i] == ',' || text[i] == '\n') separator = 1;
        else if (text.substr(i, kIdeographicComma.size()) == kIdeographicComma) separator = kIdeographicComma.size();
        if (separator == 0) {
            ++i;
            continue;
        }
        keep(text.substr(start, i - start));
        i += separator;
        start = i;
    }
    keep(text.substr(start));
    return words;
}

void BadWordTest::dumpFields(nlohmann::json& fields) const {
    fields["BadWordList"] = BadWordList.size();
    fields["badWordText"] = badWordText.has_value();
}
