#include "ads/OV_ClickAD.h"

#include "platform/core/Log.h"
#include "platform/host/HostBridge.h"

void OV_ClickAD::ShowAD(engine::Engine& engine, const std::string& ADName) {
    if (!host::HostBridge::call(engine, ADName)) engine::Log::line("接口：" + ADName + "没有实现。");
}
