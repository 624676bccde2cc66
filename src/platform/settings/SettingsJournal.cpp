/*
 * Packs a list of setting changes into one byte string ending in a checksum, keeps it in a file
 * and unpacks it again. A write runs the changes through encoded, puts the bytes in a sibling file
 * and renames that over the journal. A read loads the whole file and hands it to decoded, which
 * returns the full list or nothing. The layout is spelled out in both functions, so a change in
 * one must be made in the other.
 */
#include "platform/settings/SettingsJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace settings {
namespace {

constexpr std::string_view kMagic = "spinyard-journal 1\n";

// 64-bit FNV-1a. The result is stored in the file, so changing the constants or the order of xor
// and multiply makes existing journals read as damaged.
uint64_t fnv1a(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// Most significant byte first, whatever the machine's own order: 258 in 4 bytes becomes 00 00 01
// 02. Higher bits that do not fit are dropped.
void putNumber(std::string& out, uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void putText(std::string& out, std::string_view text) {
    putNumber(out, text.size(), 4);
    out.append(text);
}

// Reads what putNumber and putText wrote; every read fails once the bytes run out.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool number(uint64_t& value, int bytes) {
        // at_ never passes the end, so the count of bytes left cannot wrap below zero.
        if (bytes_.size() - at_ < static_cast<std::size_t>(bytes)) return false;
        value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | static_cast<unsigned char>(bytes_[at_++]);
        return true;
    }
    bool text(std::string& out) {
        uint64_t length = 0;
        if (!number(length, 4) || bytes_.size() - at_ < length) return false;
        out.assign(bytes_.substr(at_, length));
        at_ += length;
        return true;
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

std::string encoded(std::span<const SettingsChange> changes) {
    std::string out(kMagic);
    putNumber(out, changes.size(), 4);
    for (const SettingsChange& change : changes) {
        out.push_back(static_cast<char>(change.kind));
        putText(out, change.key);
        if (const int* number = std::get_if<int>(&change.value)) {
            out.push_back('i');
            // -1 goes out as ff ff ff ff, and decoded casts it back through uint32_t to -1.
            putNumber(out, static_cast<uint32_t>(*number), 4);
        } else {
            out.push_back('s');
            putText(out, std::get<std::string>(change.value));
        }
    }
    // The hash is taken before putNumber appends, so it covers the mark, the count and the records
    // but not itself.
    putNumber(out, fnv1a(out), 8);
    return out;
}

std::optional<std::vector<SettingsChange>> decoded(std::string_view bytes) {
    // 12 is the 4-byte count plus the 8-byte checksum, so an empty list, at 19 + 12 = 31 bytes, is
    // the shortest that passes. The size test also keeps the subtraction of 8 below from wrapping.
    if (bytes.size() < kMagic.size() + 12 || bytes.substr(0, kMagic.size()) != kMagic) return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - 8);
    uint64_t checksum = 0;
    Reader tail(bytes.substr(body.size()));
    if (!tail.number(checksum, 8) || checksum != fnv1a(body)) return std::nullopt;
    Reader in(body.substr(kMagic.size()));
    uint64_t count = 0;
    if (!in.number(count, 4)) return std::nullopt;
    std::vector<SettingsChange> changes;
    for (uint64_t n = 0; n < count; ++n) {
        SettingsChange change;
        uint64_t kind = 0, valueKind = 0;
        // The kind is checked before the cast, with eraseAll as the highest accepted: one record
        // with a kind numbered above it makes the whole journal unreadable.
        if (!in.number(kind, 1) || kind > static_cast<uint64_t>(SettingsChange::Kind::eraseAll) || !in.text(change.key) ||
            !in.number(valueKind, 1))
            return std::nullopt;
        change.kind = static_cast<SettingsChange::Kind>(kind);
        if (valueKind == 'i') {
            uint64_t number = 0;
            if (!in.number(number, 4)) return std::nullopt;
            change.value = static_cast<int>(static_cast<uint32_t>(number));
        } else if (valueKind == 's') {
            std::string text;
            if (!in.text(text)) return std::nullopt;
            change.value = std::move(text);
        } else {
            return std::nullopt;
        }
        changes.push_back(std::move(change));
    }
    // Bytes left after the last counted record mean that count and records disagree.
    if (!in.atEnd()) return std::nullopt;
    return changes;
}

std::string errnoText() { return std::strerror(errno); }

} // namespace

bool SettingsJournal::exists() const {
    std::error_code ignored;
    return std::filesystem::exists(file_, ignored);
}

bool SettingsJournal::write(std::span<const SettingsChange> changes, std::string& why) const {
    const std::string bytes = encoded(changes);
    const std::filesystem::path fresh = file_.string() + ".new";
    const int descriptor = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        why = errnoText();
        return false;
    }
    bool ok = true;
    for (std::size_t written = 0; ok && written < bytes.size();) {
        // write may take fewer bytes than asked, so each turn goes on where the last one stopped.
        const ssize_t n = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        ok = n > 0;
        if (ok) written += static_cast<std::size_t>(n);
    }
    // Synced before the rename: a journal that names its changes must hold them.
    ok = ok && ::fsync(descriptor) == 0;
    // Read before close, which may change errno.
    if (!ok) why = errnoText();
    ::close(descriptor);
    std::error_code error;
    if (ok) std::filesystem::rename(fresh, file_, error);
    if (ok && error) {
        why = error.message();
        ok = false;
    }
    // Only the rename touches file_, so after a failed write an earlier journal is still there in
    // full.
    if (!ok) std::filesystem::remove(fresh, error);
    return ok;
}

std::optional<std::vector<SettingsChange>> SettingsJournal::read(std::string& why) const {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        why = "cannot be read";
        return std::nullopt;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto changes = decoded(bytes);
    if (!changes) why = "it is damaged";
    return changes;
}

void SettingsJournal::remove() const {
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
}

} // namespace settings
