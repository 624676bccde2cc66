#include "ads/ClickAD.h"

#include <nlohmann/json.hpp>

#include "platform/host/HostBridge.h"
#include "platform/core/Log.h"

void ClickAD::onPointerDown(const engine::PointerEvent& /*event*/) {
    ++ClickTime;
    if (ClickTime <= 弹出广告的点击次数) return;
    ClickTime = 0;
    // Straight to the host under the kind's own name; a failure goes unreported here.
    host::HostBridge::call(engine(), ADClassName(_adtype));
}

void ClickAD::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["_adtype"] = std::string(ADClassName(_adtype));
    fields["弹出广告的点击次数"] = 弹出广告的点击次数;
    fields["ClickTime"] = ClickTime;
}

void OV_ClickAD::ShowAD(engine::Engine& engine, const std::string& ADName) {
    if (!host::HostBridge::call(engine, ADName)) engine::Log::line("接口：" + ADName + "没有实现。");
}
