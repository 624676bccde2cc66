#include "platform/host/ScriptHost.h"

namespace host {

void ScriptHost::call(std::string_view method, std::span<const std::string> args) {
    const bool ok = hasMethod(method);
    calls_.push_back({std::string(method), {args.begin(), args.end()}, ok});
    if (!ok) throw HostCallError("the host has no method " + std::string(method));
}

void ScriptHost::setMissing(const std::string& method) {
    if (method == "*") {
        allPresent_ = false;
        exceptions_.clear();
    } else if (allPresent_) {
        exceptions_.insert(method);
    } else {
        exceptions_.erase(method);
    }
}

void ScriptHost::setPresent(const std::string& method) {
    if (method == "*") {
        allPresent_ = true;
        exceptions_.clear();
    } else if (allPresent_) {
        exceptions_.erase(method);
    } else {
        exceptions_.insert(method);
    }
}

bool ScriptHost::hasMethod(std::string_view method) const {
    return allPresent_ != exceptions_.contains(method);
}

} // namespace host
