#pragma once
#include <string>

#include "platform/engine/PointerTarget.h"
#include "shell/HostQueriedControl.h"

// A button that opens one of the host's pages (more games, the privacy policy) as soon as
// the pointer goes down on it, and asks the host whether to offer itself when shown.
class HostPageButton : public HostQueriedControl, public engine::PointerHandler {
public:
    struct Page {
        Names names;
        const char* caption;
        const char* captionLine;
        const char* requestMethod;   // asks whether to show the button
        const char* answerMethod;    // the host's answer to it
        const char* pageMethod;      // opens the page
    };

    std::string TestValue = "1";
    bool FirstEnable = false;   // kept as authored; nothing reads it

    void setUp() override;
    void onPointerDown(const engine::PointerEvent& event) override;

protected:
    explicit HostPageButton(const Page& page) : HostQueriedControl(page.names), page_(page) {}

    void onEnable() override;
    void request(const std::string& objectName, const std::string& method, const std::string& value);
    void answer(const std::string& value) { hideOnRefusal(value); }
    void openPage();

private:
    const Page& page_;
};
