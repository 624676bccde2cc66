#include "shell/MoreGameManager.h"

const HostPageButton::Page MoreGameManager::kPage{
    {"Orv_MoreGameManager", "更多精彩检测器已就绪", "更多精彩管理器名字已重置"},
    "更多精彩", "更多精彩按钮文案已重置为“更多精彩”", "SetMoreGame", "setMoreGame", "MoreGame",
};

std::span<const engine::MessageEntry> MoreGameManager::messages() const {
    static const engine::MessageEntry entries[] = {
        {"setMoreGame", engine::messageHandler<&MoreGameManager::setMoreGame>()},
    };
    return entries;
}
