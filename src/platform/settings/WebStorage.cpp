#include "platform/settings/WebStorage.h"

#include <cstdlib>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

extern "C" {
char* spinyard_storage_load();
int spinyard_storage_write(const char* key, std::size_t keyLength, const char* text, std::size_t textLength);
int spinyard_storage_erase(const char* key, std::size_t keyLength);
int spinyard_storage_erase_all();
}

namespace settings {
namespace {

// Reads the JSON object of our keys and frees the page's copy.
std::optional<TextStore::Entries> loadEntries() {
    char* json = spinyard_storage_load();
    if (!json) return std::nullopt;
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    std::free(json);
    TextStore::Entries entries;
    if (!parsed.is_object()) return entries;
    for (const auto& [key, text] : parsed.items())
        if (text.is_string()) entries.emplace_back(key, text.get<std::string>());
    return entries;
}

} // namespace

std::unique_ptr<WebStorage> WebStorage::open() {
    if (!loadEntries()) {
        engine::Log::line("settings: the browser gives this page no storage, so no progress can be kept");
        return nullptr;
    }
    return std::make_unique<WebStorage>();
}

TextStore::Entries WebStorage::load() {
    return loadEntries().value_or(Entries{});
}

bool WebStorage::write(std::string_view key, std::string_view text) {
    return spinyard_storage_write(key.data(), key.size(), text.data(), text.size()) == 1;
}

bool WebStorage::erase(std::string_view key) {
    return spinyard_storage_erase(key.data(), key.size()) == 1;
}

bool WebStorage::eraseAll() {
    return spinyard_storage_erase_all() == 1;
}

} // namespace settings
