#include "BotCatalogue.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace sim {
namespace {

using Json = nlohmann::ordered_json;

BotHabits greedy(std::string name) {
    BotHabits h;
    h.name = std::move(name);
    return h;
}

BotHabits visiting(std::string name, double in, double away) {
    BotHabits h = greedy(std::move(name));
    h.secondsIn = in;
    h.secondsAway = away;
    return h;
}

// The words a bots file uses for each choice.
template <class E>
struct Names {
    E value;
    const char* name;
};
constexpr Names<BotHabits::Offline> kOffline[] = {
    {BotHabits::Offline::Direct, "direct"}, {BotHabits::Offline::Video, "video"}, {BotHabits::Offline::Close, "close"}};
constexpr Names<BotHabits::Purchase> kPurchase[] = {{BotHabits::Purchase::DearestOpenRow, "dearest"},
                                                    {BotHabits::Purchase::CheapestAndMerge, "cheapest"}};
constexpr Names<BotHabits::Trash> kTrash[] = {{BotHabits::Trash::LowestWhenStuck, "lowestWhenStuck"},
                                              {BotHabits::Trash::Never, "never"}};

template <class E, std::size_t N>
const char* nameOf(const Names<E> (&names)[N], E value) {
    for (const auto& n : names)
        if (n.value == value) return n.name;
    return "";
}

template <class E, std::size_t N>
bool valueOf(const Names<E> (&names)[N], const Json& json, E& value) {
    if (!json.is_string()) return false;
    for (const auto& n : names)
        if (json.get<std::string>() == n.name) {
            value = n.value;
            return true;
        }
    return false;
}

template <class E, std::size_t N>
std::string choices(const Names<E> (&names)[N]) {
    std::string out;
    for (const auto& n : names) out += std::string(out.empty() ? "" : ", ") + "\"" + n.name + "\"";
    return out;
}

} // namespace

bool BotCatalogue::fromJson(const Json& entry, const std::string& where, BotHabits& bot, std::string& why) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty()) {
        why = where + " needs a \"name\"";
        return false;
    }
    bot = greedy(entry["name"].get<std::string>());
    const std::string at = where + " (" + bot.name + ")";
    const auto bad = [&](const std::string& key, const std::string& what) {
        why = at + ": \"" + key + "\" must be " + what;
        return false;
    };
    for (const auto& item : entry.items()) {
        // Named, not a structured binding: clang 14 cannot capture one in the lambdas below.
        const std::string& key = item.key();
        const Json& value = item.value();
        const auto amount = [&](double& field) {
            if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0) return false;
            field = value.get<double>();
            return true;
        };
        const auto flag = [&](bool& field) {
            if (!value.is_boolean()) return false;
            field = value.get<bool>();
            return true;
        };
        if (key == "name") continue;
        if (key == "secondsIn" || key == "secondsAway" || key == "dropperTapsPerSecond") {
            double& field = key == "secondsIn" ? bot.secondsIn : key == "secondsAway" ? bot.secondsAway : bot.dropperTapsPerSecond;
            if (!amount(field)) return bad(key, "a number of 0 or more");
        } else if (key == "offline") {
            if (!valueOf(kOffline, value, bot.offline)) return bad(key, "one of " + choices(kOffline));
        } else if (key == "purchase") {
            if (!valueOf(kPurchase, value, bot.purchase)) return bad(key, "one of " + choices(kPurchase));
        } else if (key == "trash") {
            if (!valueOf(kTrash, value, bot.trash)) return bad(key, "one of " + choices(kTrash));
        } else if (key == "boostVideos" || key == "freeOffers") {
            if (!flag(key == "boostVideos" ? bot.boostVideos : bot.freeOffers)) return bad(key, "true or false");
        } else {
            why = at + ": \"" + key + "\" is no habit of a bot";
            return false;
        }
    }
    if (bot.leaves() && !(bot.secondsIn > 0)) return bad("secondsIn", "above 0 for a bot that leaves");
    return true;
}

const BotCatalogue& BotCatalogue::builtIn() {
    static const BotCatalogue catalogue = [] {
        BotCatalogue c;
        c.bots_.push_back(greedy("greedy"));
        c.bots_.push_back(visiting("casual", 10 * 60, 3 * 3600 - 10 * 60));
        c.bots_.push_back(visiting("idle", 10 * 60, 24 * 3600 - 10 * 60));
        BotHabits ads = greedy("ads");
        ads.offline = BotHabits::Offline::Video;
        ads.boostVideos = true;
        ads.freeOffers = true;
        c.bots_.push_back(ads);
        // Quits and comes back for the boxes that time away brings: 20 s away is two boxes' worth.
        c.bots_.push_back(visiting("restarter", 100, 20));
        c.bots_.push_back(visiting("restarter70", 100, 70));
        // An active player: taps the dropper twice a second whenever nothing else is to do.
        BotHabits tapper = greedy("tapper");
        tapper.dropperTapsPerSecond = 2;
        c.bots_.push_back(tapper);
        return c;
    }();
    return catalogue;
}

const BotHabits* BotCatalogue::find(std::string_view name) const {
    for (const BotHabits& bot : bots_)
        if (bot.name == name) return &bot;
    return nullptr;
}

std::unique_ptr<Bot> BotCatalogue::make(std::string_view name) const {
    const BotHabits* habits = find(name);
    return habits ? std::make_unique<Bot>(*habits) : nullptr;
}

bool BotCatalogue::add(const std::filesystem::path& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        why = "cannot read the bots file " + file.string();
        return false;
    }
    const Json list = Json::parse(text.str(), nullptr, false);
    if (list.is_discarded() || !list.is_array()) {
        why = file.string() + ": a bots file is a JSON list of bots";
        return false;
    }
    std::vector<BotHabits> added;
    for (std::size_t i = 0; i < list.size(); ++i) {
        BotHabits bot;
        if (!fromJson(list[i], file.string() + ": bot " + std::to_string(i + 1), bot, why)) return false;
        if (find(bot.name) != nullptr || std::any_of(added.begin(), added.end(), [&](const BotHabits& b) { return b.name == bot.name; })) {
            why = file.string() + ": there is a bot named \"" + bot.name + "\" already";
            return false;
        }
        added.push_back(std::move(bot));
    }
    bots_.insert(bots_.end(), added.begin(), added.end());
    return true;
}

Json BotCatalogue::toJson(const BotHabits& h) {
    return {{"name", h.name},
            {"secondsIn", h.secondsIn},
            {"secondsAway", h.secondsAway},
            {"dropperTapsPerSecond", h.dropperTapsPerSecond},
            {"offline", nameOf(kOffline, h.offline)},
            {"purchase", nameOf(kPurchase, h.purchase)},
            {"boostVideos", h.boostVideos},
            {"freeOffers", h.freeOffers},
            {"trash", nameOf(kTrash, h.trash)}};
}

} // namespace sim
