#include "shell/PolicyManager.h"

const HostPageButton::Page PolicyManager::kPage{
    {"Orv_PolicyManager", "隐私政策检测器已就绪", "隐私政策管理器名字已重置"},
    "隐私政策", "隐私政策按钮文案已重置为“隐私政策”", "SetPolicy", "setPolicy", "Policy",
};

std::span<const engine::MessageEntry> PolicyManager::messages() const {
    static const engine::MessageEntry entries[] = {
        {"setPolicy", engine::messageHandler<&PolicyManager::setPolicy>()},
    };
    return entries;
}
