#include "platform/host/WebHost.h"

#include <string>

#include "platform/host/HostBridge.h"

extern "C" {
int spinyard_host_present();
int spinyard_host_call(const char* method, std::size_t methodLength, int count, const char* a0, std::size_t l0,
                       const char* a1, std::size_t l1, const char* a2, std::size_t l2);
}

namespace host {

bool WebHost::present() {
    return spinyard_host_present() == 1;
}

void WebHost::call(std::string_view method, std::span<const std::string> args) {
    if (args.size() > HostBridge::kMaxArguments) throw HostCallError("a host call takes at most three strings");
    const auto arg = [&](std::size_t i) -> std::string_view { return i < args.size() ? args[i] : std::string_view(); };
    const int result = spinyard_host_call(method.data(), method.size(), static_cast<int>(args.size()), arg(0).data(),
                                          arg(0).size(), arg(1).data(), arg(1).size(), arg(2).data(), arg(2).size());
    if (result == 0) throw HostCallError("the page's host has no method " + std::string(method));
    if (result < 0) throw HostCallError("the page's host method " + std::string(method) + " failed");
}

} // namespace host
