#include "ads/ADList.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"

ADList::ADList() {
    按钮列表.reserve(kADTypeCount);
    for (int32_t role = 0; role < kADTypeCount; ++role) 按钮列表.emplace_back(static_cast<ADType>(role));
}

BtnList* ADList::group(ADType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < 按钮列表.size() ? &按钮列表[index] : nullptr;
}

const BtnList* ADList::group(ADType type) const { return const_cast<ADList*>(this)->group(type); }

bool ADList::Contains(ADType type, std::string_view name) const {
    const BtnList* list = group(type);
    return list != nullptr && list->Contains(name);
}

std::shared_ptr<ADList> ADList::Parse(std::string_view text) {
    const auto fail = [](const std::string& why) {
        engine::Log::line("btnManager: " + why + "; using the default lists");
        return std::shared_ptr<ADList>();
    };
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");
    auto list = std::make_shared<ADList>();
    try {
        list->关闭Log = root.value("关闭Log", false);
        list->打印按钮名字 = root.value("打印按钮名字", true);
        list->接口Log = root.value("接口Log", false);
        if (root.contains("按钮列表")) {
            const nlohmann::json& groups = root.at("按钮列表");
            if (!groups.is_array()) return fail("\"按钮列表\" is not a list");
            // Groups stand by position: the asset decides how many there are.
            list->按钮列表.clear();
            for (std::size_t i = 0; i < groups.size(); ++i) {
                const nlohmann::json& g = groups[i];
                if (!g.is_object()) return fail("group " + std::to_string(i) + " is not an object");
                BtnList group(static_cast<ADType>(g.value("m_adType", static_cast<int32_t>(i))));
                group.name = g.value("name", group.name);
                // A group without a name list counts as empty.
                if (g.contains("按钮列表")) group.按钮列表 = g.at("按钮列表").get<std::vector<std::string>>();
                list->按钮列表.push_back(std::move(group));
            }
        }
    } catch (const nlohmann::json::exception& e) {
        return fail(std::string("a field has the wrong kind (") + e.what() + ")");
    }
    return list;
}

namespace {
// Shared while anyone in the engine holds it, like a loaded resource.
struct LoadedList {
    std::weak_ptr<ADList> list;
};
} // namespace

std::shared_ptr<ADList> ADList::Load(engine::Engine& engine) {
    LoadedList& loaded = engine.locals().get<LoadedList>();
    if (auto existing = loaded.list.lock()) return existing;
    std::shared_ptr<ADList> list;
    if (const auto text = engine.assets().text(kAssetName)) list = Parse(*text);
    if (!list) list = std::make_shared<ADList>();
    loaded.list = list;
    return list;
}
