#include "platform/settings/TextStoreSettings.h"

#include <charconv>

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
    for (const auto& [key, text] : store_->load()) {
        const std::optional<Value> value = decode(text);
        if (!value) {
            engine::Log::line("settings: the stored value of \"" + key + "\" cannot be read; the game uses its default");
            continue;
        }
        if (const int* number = std::get_if<int>(&*value))
            values_.setInt(key, *number);
        else
            values_.setString(key, std::get<std::string>(*value));
    }
}

int TextStoreSettings::getInt(std::string_view key, int defaultValue) const { return values_.getInt(key, defaultValue); }

std::string TextStoreSettings::getString(std::string_view key, std::string_view defaultValue) const {
    return values_.getString(key, defaultValue);
}

bool TextStoreSettings::has(std::string_view key) const { return values_.has(key); }

std::vector<StoredSettings::Entry> TextStoreSettings::entries() const { return values_.entries(); }

void TextStoreSettings::setInt(std::string_view key, int value) {
    values_.setInt(key, value);
    noteWrite(store_->write(key, encode(value)), key);
}

void TextStoreSettings::setString(std::string_view key, std::string_view value) {
    values_.setString(key, value);
    noteWrite(store_->write(key, encode(std::string(value))), key);
}

void TextStoreSettings::remove(std::string_view key) {
    values_.remove(key);
    noteWrite(store_->erase(key), key);
}

void TextStoreSettings::clear() {
    values_.clear();
    noteWrite(store_->eraseAll(), "*");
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
