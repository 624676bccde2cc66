#include "platform/settings/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace settings {

std::optional<FolderLock> FolderLock::take(const std::filesystem::path& folder, Refusal& refusal, std::string& why) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / fileName;
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        refusal = Refusal::cannotLock;
        why = "could not make \"" + file.string() + "\": " + std::strerror(errno);
        return std::nullopt;
    }
    // flock, not fcntl: its lock belongs to this open file, so a second store in the same process
    // is refused as a second process is.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        ::close(descriptor);
        refusal = cause == EWOULDBLOCK ? Refusal::heldElsewhere : Refusal::cannotLock;
        why = cause == EWOULDBLOCK ? "another game is running on \"" + folder.string() + "\""
                                   : "could not lock \"" + file.string() + "\": " + std::strerror(cause);
        return std::nullopt;
    }
    refusal = Refusal::none;
    return FolderLock(descriptor);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);   // closing the file drops the lock
}

} // namespace settings
