#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/host/HostActivity.h"

namespace host {

// The host of tests and the script runner: records every call, has every method unless
// told otherwise, and answers nothing (scripts send answers as messages themselves).
class ScriptHost final : public HostActivity {
public:
    struct Call {
        std::string method;
        std::vector<std::string> args;
        bool ok;
    };

    void call(std::string_view method, std::span<const std::string> args) override;

    // "*" stands for every method.
    void setMissing(const std::string& method);
    void setPresent(const std::string& method);
    bool hasMethod(std::string_view method) const;

    const std::vector<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

private:
    bool allPresent_ = true;
    std::set<std::string, std::less<>> exceptions_;   // missing when allPresent_, else present
    std::vector<Call> calls_;
};

} // namespace host
