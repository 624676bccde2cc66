#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace settings {

// One game per data folder: a kernel lock on "spinyard.lock" in the folder, held as long as the
// object lives. The kernel drops it when the process ends however it ends, so a game that was
// killed leaves no lock behind.
class FolderLock {
public:
    static constexpr const char* fileName = "spinyard.lock";

    enum class Refusal { none, heldElsewhere, cannotLock };

    // The lock, or nullopt with `refusal` and `why` filled: another game holds the folder, or
    // the lock file cannot be made (a read-only folder: the store then says what it can do).
    // Creates the folder if it is missing.
    static std::optional<FolderLock> take(const std::filesystem::path& folder, Refusal& refusal, std::string& why);
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_ = -1;
};

} // namespace settings
