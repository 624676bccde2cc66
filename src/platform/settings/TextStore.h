#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace settings {

// A persistent map of texts under text keys, such as a browser's localStorage. Each call
// is durable when it returns true.
class TextStore {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    virtual ~TextStore() = default;
    // Everything the store holds now.
    virtual Entries load() = 0;
    // False when the store refused (full, or storage denied to the page).
    virtual bool write(std::string_view key, std::string_view text) = 0;
    virtual bool erase(std::string_view key) = 0;
    virtual bool eraseAll() = 0;
};

} // namespace settings
