#include "shell/HostQueriedControl.h"

#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"

void HostQueriedControl::announceAndName() {
    engine::Log::line(names_.readyLine);
    if (object().name() == names_.objectName) return;
    engine::Log::line(names_.renameLine);
    object().setName(names_.objectName);
}

bool HostQueriedControl::hideOnRefusal(const std::string& value) {
    if (value != "-1") return false;
    engine::Log::line("隐藏" + object().name());
    object().setActive(false);
    return true;
}
