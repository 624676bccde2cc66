#pragma once
#include <optional>
#include <string>
#include <string_view>

// What an unopened box holds, as its point keeps it under "PointBox_" + ID beside the point's
// state: the template it is made from and the spinner level inside ("Box 12", "GiftBox 20").
// A restart then brings back the box the player had, not a level-1 one.
struct StoredBox {
    bool gift = false;
    int level = 1;

    static constexpr const char* kBoxTemplate = "Box";
    static constexpr const char* kGiftBoxTemplate = "GiftBox";

    const char* templateName() const { return gift ? kGiftBoxTemplate : kBoxTemplate; }
    std::string toString() const;
    // The box a stored text names; none for a text this game never writes.
    static std::optional<StoredBox> parse(std::string_view text);

    friend bool operator==(const StoredBox&, const StoredBox&) = default;
};
