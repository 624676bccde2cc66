#pragma once
#include <string>

#include "platform/engine/Component.h"

// What the mail text, the more-games and the privacy-policy buttons share: the object is
// named so the host can answer it, it asks the host each time it is shown, and an answer of
// exactly "-1" hides it for good.
class HostQueriedControl : public engine::Component {
public:
    struct Names {
        const char* objectName;
        const char* readyLine;
        const char* renameLine;
    };

protected:
    explicit HostQueriedControl(const Names& names) : names_(names) {}

    // The first two set-up steps: the ready line, then the object's fixed name.
    void announceAndName();
    // Hides the object on "-1"; true when it did.
    bool hideOnRefusal(const std::string& value);

private:
    const Names& names_;
};
