#include "platform/settings/TextStoreSettings.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace settings {
namespace {

bool isUtf8(std::string_view s) {
    for (std::size_t at = 0; at < s.size();) {
        const auto lead = static_cast<unsigned char>(s[at]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || at + length > s.size()) return false;
        for (std::size_t i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(s[at + i]) >> 6) != 0x2) return false;
        at += length;
    }
    return true;
}

constexpr char kHexDigits[] = "0123456789abcdef";

std::optional<std::string> fromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data() + at, hex.data() + at + 2, value, 16);
        if (error != std::errc() || end != hex.data() + at + 2) return std::nullopt;
        bytes += static_cast<char>(value);
    }
    return bytes;
}

} // namespace

std::string TextStoreSettings::encode(const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return "i:" + std::to_string(*number);
    const auto& text = std::get<std::string>(value);
    if (isUtf8(text) && text.find('\0') == std::string::npos) return "s:" + text;
    std::string hex = "x:";
    for (const char c : text) {
        hex += kHexDigits[static_cast<unsigned char>(c) >> 4];
        hex += kHexDigits[static_cast<unsigned char>(c) & 0xF];
    }
    return hex;
}

std::optional<StoredSettings::Value> TextStoreSettings::decode(std::string_view text) {
    if (text.size() < 2 || text[1] != ':') return std::nullopt;
    const std::string_view body = text.substr(2);
    switch (text[0]) {
    case 'i': {
        int number = 0;
        const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), number);
        if (body.empty() || error != std::errc() || end != body.data() + body.size()) return std::nullopt;
        return Value{number};
    }
    case 's': return Value{std::string(body)};
    case 'x':
        if (auto bytes = fromHex(body)) return Value{std::move(*bytes)};
        return std::nullopt;
    default: return std::nullopt;
    }
}

TextStoreSettings::TextStoreSettings(std::unique_ptr<TextStore> store) : store_(std::move(store)) {
    const TextStore::Entries found = store_->load();
    std::vector<std::string> oldKeys;
    const std::string* snapshot = nullptr;
    for (const auto& [key, text] : found) {
        if (key == kSnapshotKey)
            snapshot = &text;
        else if (key != kUnreadableSnapshotKey)
            oldKeys.push_back(key);
    }
    const bool readable = snapshot && loadSnapshot(*snapshot);
    if (snapshot && !readable) {
        // The next write replaces it: its text is kept aside first (the first such text only).
        const bool keptBefore = std::any_of(found.begin(), found.end(), [](const auto& e) { return e.first == kUnreadableSnapshotKey; });
        if (!keptBefore) store_->write(kUnreadableSnapshotKey, *snapshot);
        engine::Log::line(std::string("settings: the stored snapshot cannot be read; its text is kept under \"") +
                          std::string(kUnreadableSnapshotKey) + "\"");
    }
    if (!readable)
        for (const auto& [key, text] : found)
            if (key != kSnapshotKey && key != kUnreadableSnapshotKey) loadOldKey(key, text);
    if (oldKeys.empty()) return;
    // Moved over once: the snapshot first, so a page closed between the steps loses nothing.
    if (!readable) {
        writeSnapshot();
        if (unsaved_) return;   // refused: the old keys stay for the next start
    }
    for (const std::string& key : oldKeys) store_->erase(key);
}

void TextStoreSettings::keep(const std::string& key, const Value& value) {
    if (const int* number = std::get_if<int>(&value))
        values_.setInt(key, *number);
    else
        values_.setString(key, std::get<std::string>(value));
}

void TextStoreSettings::loadOldKey(const std::string& key, std::string_view text) {
    const std::optional<Value> value = decode(text);
    if (!value) {
        engine::Log::line("settings: the stored value of \"" + key + "\" cannot be read; the game uses its default");
        return;
    }
    keep(key, *value);
}

bool TextStoreSettings::loadSnapshot(std::string_view text) {
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("version") || !parsed["version"].is_number_integer() ||
        parsed["version"].get<int64_t>() != kSnapshotVersion || !parsed.contains("values") || !parsed["values"].is_array())
        return false;
    for (const auto& pair : parsed["values"]) {
        const auto* key = pair.is_array() && pair.size() == 2 && pair[0].is_string() ? pair[0].get_ptr<const std::string*>() : nullptr;
        const auto* body = key && pair[1].is_string() ? pair[1].get_ptr<const std::string*>() : nullptr;
        const std::optional<Value> name = key ? decode(*key) : std::nullopt;
        const std::optional<Value> value = body ? decode(*body) : std::nullopt;
        if (!name || !std::holds_alternative<std::string>(*name) || !value) {
            engine::Log::line("settings: a stored value in the snapshot cannot be read; the game uses its default");
            continue;
        }
        keep(std::get<std::string>(*name), *value);
    }
    return true;
}

void TextStoreSettings::writeSnapshot() {
    nlohmann::json values = nlohmann::json::array();
    for (const auto& [key, value] : values_.entries()) values.push_back({encode(key), encode(value)});
    const nlohmann::json snapshot = {{"version", kSnapshotVersion}, {"values", std::move(values)}};
    const bool kept = store_->write(kSnapshotKey, snapshot.dump());
    unsaved_ = !kept;
    noteWrite(kept, firstUnsavedKey_);
    if (kept) firstUnsavedKey_.clear();
}

void TextStoreSettings::changed(std::string_view key) {
    if (firstUnsavedKey_.empty()) firstUnsavedKey_ = key;
    unsaved_ = true;
    if (batchDepth_ == 0) writeSnapshot();
}

void TextStoreSettings::beginBatch() { ++batchDepth_; }

void TextStoreSettings::endBatch() {
    if (batchDepth_ == 0) return;
    if (--batchDepth_ == 0 && unsaved_) writeSnapshot();
}

int TextStoreSettings::getInt(std::string_view key, int defaultValue) const { return values_.getInt(key, defaultValue); }

std::string TextStoreSettings::getString(std::string_view key, std::string_view defaultValue) const {
    return values_.getString(key, defaultValue);
}

bool TextStoreSettings::has(std::string_view key) const { return values_.has(key); }

std::vector<StoredSettings::Entry> TextStoreSettings::entries() const { return values_.entries(); }

void TextStoreSettings::setInt(std::string_view key, int value) {
    values_.setInt(key, value);
    changed(key);
}

void TextStoreSettings::setString(std::string_view key, std::string_view value) {
    values_.setString(key, value);
    changed(key);
}

void TextStoreSettings::remove(std::string_view key) {
    values_.remove(key);
    changed(key);
}

void TextStoreSettings::clear() {
    values_.clear();
    changed("*");
}

void TextStoreSettings::noteWrite(bool kept, std::string_view key) {
    if (kept) {
        refusalReported_ = false;
        return;
    }
    if (refusalReported_) return;
    refusalReported_ = true;
    engine::Log::line("settings: the browser's storage refused to keep \"" + std::string(key) +
                      "\"; the game goes on with it until the page closes");
}

} // namespace settings
