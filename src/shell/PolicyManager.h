#pragma once
#include "shell/HostPageButton.h"

// The "隐私政策" button: shown while the host offers the policy; a press opens it.
class PolicyManager : public HostPageButton {
public:
    PolicyManager() : HostPageButton(kPage) {}

    void SetPolicy(const std::string& PolicyManagerName, const std::string& SetMethod, const std::string& testValue) {
        request(PolicyManagerName, SetMethod, testValue);
    }
    void setPolicy(const std::string& value) { answer(value); }
    void Policy() { openPage(); }

    std::span<const engine::MessageEntry> messages() const override;

private:
    static const Page kPage;
};
