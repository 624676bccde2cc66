#pragma once
#include <memory>

#include "platform/settings/TextStore.h"

namespace settings {

// The browser's localStorage as a text store: our keys carry the prefix "spinyard:", so the
// page's other keys are left alone. Writes are synchronous, so a write that returned is
// there after a reload or when the tab is opened again.
class WebStorage final : public TextStore {
public:
    // Null, with one log line, when the page may not use localStorage.
    static std::unique_ptr<WebStorage> open();

    Entries load() override;
    bool write(std::string_view key, std::string_view text) override;
    bool erase(std::string_view key) override;
    bool eraseAll() override;
};

} // namespace settings
