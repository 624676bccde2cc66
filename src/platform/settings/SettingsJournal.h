#pragma once
#include "platform/settings/SettingsChange.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace settings {

// The changes a closing store could not write (the file locked, the disk full), kept in a file
// beside it ("settings.db.journal") and applied at the next start. The file is written whole
// (a new file renamed over the old one) and carries a checksum, so it reads whole or not at all.
class SettingsJournal {
public:
    explicit SettingsJournal(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& file() const { return file_; }
    bool exists() const;
    // Replaces the journal with these changes; false with `why` filled when it cannot be written.
    bool write(std::span<const SettingsChange> changes, std::string& why) const;
    // The changes it holds, in order; nullopt with `why` filled when it cannot be read or is damaged.
    std::optional<std::vector<SettingsChange>> read(std::string& why) const;
    void remove() const;

private:
    std::filesystem::path file_;
};

} // namespace settings
