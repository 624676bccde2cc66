#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Text and configuration assets by name: files "NAME.json" or "NAME.txt" in the assets folder.
class Assets {
public:
    void setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    const std::filesystem::path& folder() const { return folder_; }
    // The asset's text, or nothing (with one log line) when it is missing or unreadable.
    std::optional<std::string> text(std::string_view name) const;

private:
    std::filesystem::path folder_;
};

} // namespace engine
