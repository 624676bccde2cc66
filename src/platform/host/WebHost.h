#pragma once
#include "platform/host/HostActivity.h"

namespace host {

// The publisher's side of a web page: the object `window.spinyardHost` that the publisher's
// page (or its WebView) defines, called by method name with the call's strings. It answers
// through `spinyard.message(object, method, value)` on the page, which queues a host message
// for the next frame of the main loop.
class WebHost final : public HostActivity {
public:
    // Whether the page defines a host object.
    static bool present();

    // Throws HostCallError when the object lacks the method or the method throws.
    void call(std::string_view method, std::span<const std::string> args) override;
};

} // namespace host
