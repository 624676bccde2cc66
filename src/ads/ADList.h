#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "ads/BtnList.h"

namespace engine {
class Engine;
}

// The configuration asset "btnManager": which button names ask for which ad.
class ADList {
public:
    static constexpr std::string_view kAssetName = "btnManager";

    bool 关闭Log = false;
    bool 打印按钮名字 = true;
    bool 接口Log = false;
    std::vector<BtnList> 按钮列表;

    // Nine empty groups, one per role in value order.
    ADList();

    // The group of that role, or nothing when the asset has fewer groups.
    BtnList* group(ADType type);
    const BtnList* group(ADType type) const;
    // Whether the role's group holds the name (a missing group holds nothing).
    bool Contains(ADType type, std::string_view name) const;

    // The engine's one loaded asset: every holder in that engine sees the same object, so a
    // change made through one is seen by the others (run-time changes are never written
    // back). A missing or malformed file gives one log line and the default list.
    static std::shared_ptr<ADList> Load(engine::Engine& engine);
    // Reads the asset's text; nothing (with one log line) when it is malformed.
    static std::shared_ptr<ADList> Parse(std::string_view text);
};
