#pragma once
#include <string>

#include "platform/engine/Ref.h"
#include "shell/HostQueriedControl.h"

namespace canvas {
class Text;
}

// The customer-service mail text in the top-left corner of its parent: when shown it asks
// the host for the mailbox and shows "客服邮箱：" + the answer + "@" + the mail domain, or hides
// itself on "-1".
class EmailManager : public HostQueriedControl {
public:
    EmailManager() : HostQueriedControl(kNames) {}

    std::string TestValue = "1234567890";
    // The part after the at sign; the publisher's domain, authored with the scene.
    std::string mailDomain = "spinyard.example";

    void SetEmail(const std::string& EmailManagerName, const std::string& SetMethod, const std::string& testValue);
    void setEmail(const std::string& value);

    void setUp() override;
    std::span<const engine::MessageEntry> messages() const override;
    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onEnable() override;

private:
    static const Names kNames;
    std::string mailText(const std::string& mailbox) const { return "客服邮箱：" + mailbox + "@" + mailDomain; }

    engine::Ref<canvas::Text> EmailNum;
};
