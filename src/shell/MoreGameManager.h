#pragma once
#include "shell/HostPageButton.h"

// The "更多精彩" button: shown while the host offers more games; a press opens their page.
class MoreGameManager : public HostPageButton {
public:
    MoreGameManager() : HostPageButton(kPage) {}

    void SetMoreGame(const std::string& MoreGameManagerName, const std::string& SetMethod, const std::string& testValue) {
        request(MoreGameManagerName, SetMethod, testValue);
    }
    void setMoreGame(const std::string& value) { answer(value); }
    void MoreGame() { openPage(); }

    std::span<const engine::MessageEntry> messages() const override;

private:
    static const Page kPage;
};
