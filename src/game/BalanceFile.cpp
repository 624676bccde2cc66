#include "game/BalanceFile.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/GameCtrl.h"

namespace {

using Json = nlohmann::ordered_json;

// The shortest text that reads back as the same double ("1.092e+10", "4.5").
std::string shortest(double value) {
    char digits[40];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(digits, sizeof digits, "%.*g", precision, value);
        if (std::strtod(digits, nullptr) == value) break;
    }
    return digits;
}

// A field that is not what the balance needs: its message names the field.
struct BadField : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

// Reads the fields of one JSON object, each by its path from the file's root, and refuses
// any field it was not asked for.
class Fields {
public:
    Fields(const Json& object, std::string path) : object_(object), path_(std::move(path)) {
        if (!object_.is_object()) throw BadField(where() + " must be an object");
    }
    // After the last field: one the reader did not ask for is a misspelt or stray name.
    void done() const {
        for (const auto& [key, value] : object_.items())
            if (!asked_.contains(key)) throw BadField(quoted(pathOf(key)) + " is no field of the balance");
    }

    const Json& at(const std::string& key) {
        asked_.insert(key);
        const auto found = object_.find(key);
        if (found == object_.end()) throw BadField(quoted(pathOf(key)) + " is missing");
        return *found;
    }
    std::string pathOf(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

    double number(const std::string& key, double least, bool above) {
        const Json& value = at(key);
        if (!value.is_number()) throw BadField(quoted(pathOf(key)) + " must be a number");
        return checked(value.get<double>(), pathOf(key), least, above);
    }
    int integer(const std::string& key, int least, int most = 1000000000) { return integerOf(at(key), pathOf(key), least, most); }
    bool flag(const std::string& key) {
        const Json& value = at(key);
        if (!value.is_boolean()) throw BadField(quoted(pathOf(key)) + " must be true or false");
        return value.get<bool>();
    }
    CoinAmount amount(const std::string& key, bool aboveZero = false) { return amountOf(at(key), pathOf(key), aboveZero); }
    const Json& list(const std::string& key, std::size_t least, std::size_t most) {
        const Json& value = at(key);
        const std::string path = pathOf(key);
        if (!value.is_array()) throw BadField(quoted(path) + " must be a list");
        if (value.size() < least || value.size() > most)
            throw BadField(quoted(path) + " must hold " +
                           (least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most)) +
                           " entries, not " + std::to_string(value.size()));
        return value;
    }

    static double checked(double v, const std::string& path, double least, bool above) {
        if (!std::isfinite(v) || v < least || (above && v == least))
            throw BadField(quoted(path) + " must be " + (above ? "above " : "") + number(least) + (above ? "" : " or more"));
        return v;
    }
    static int integerOf(const Json& value, const std::string& path, int least, int most) {
        if (!value.is_number_integer()) throw BadField(quoted(path) + " must be a whole number");
        const auto v = value.get<int64_t>();
        if (v < least || v > most)
            throw BadField(quoted(path) + " must be " + std::to_string(least) + " to " + std::to_string(most));
        return static_cast<int>(v);
    }
    static CoinAmount amountOf(const Json& value, const std::string& path, bool aboveZero) {
        std::string text;
        if (value.is_string()) {
            text = value.get<std::string>();
        } else if (value.is_number_unsigned()) {
            text = std::to_string(value.get<uint64_t>());
        } else if (value.is_number_integer()) {
            text = std::to_string(value.get<int64_t>());
        } else if (value.is_number_float()) {
            text = shortest(value.get<double>());
        } else {
            throw BadField(quoted(path) + " must be an amount (\"4.5\", 4.5 or 1.092e+10)");
        }
        const auto amount = BalanceFile::parseAmount(text);
        if (!amount || amount->isNegative() || (aboveZero && amount->isZero()))
            throw BadField(quoted(path) + " must be an amount " + (aboveZero ? "above 0" : "of 0 or more") + ", not \"" + text + "\"");
        return *amount;
    }

private:
    std::string where() const { return path_.empty() ? "the balance" : quoted(path_); }
    static std::string number(double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return text;
    }
    const Json& object_;
    std::string path_;
    std::set<std::string> asked_;
};

// A float field as its shortest decimal, so 1.2f is written "1.2", not 1.2000000476837158.
double written(float value) {
    char digits[32];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(digits, sizeof digits, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(digits, nullptr) == value) break;
    }
    return std::strtod(digits, nullptr);
}

void readTable(Fields& root, const std::string& key, std::array<CoinAmount, Balance::kTableSize>& table) {
    const Json& list = root.list(key, Balance::kTableSize, Balance::kTableSize);
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = Fields::amountOf(list[i], key + "[" + std::to_string(i) + "]", false);
}

BoardGrowth::Step readStep(const Json& value, const std::string& path) {
    Fields f(value, path);
    BoardGrowth::Step s;
    const Json& levels = f.list("levels", 2, 2);
    s.first = Fields::integerOf(levels[0], f.pathOf("levels[0]"), 1, GameCtrl::kHighestLevel);
    s.last = Fields::integerOf(levels[1], f.pathOf("levels[1]"), s.first, GameCtrl::kHighestLevel);
    s.cellHeight = static_cast<float>(f.number("cellHeight", 0, true));
    s.cellWidth = static_cast<float>(f.number("cellWidth", 0, true));
    s.cellsByScF = f.flag("cellsByScale");
    s.cellsPerLine = f.integer("cellsPerLine", 0, 24);
    s.layOutFirst = f.flag("layOutFirst");
    const Json& made = f.list("newPoints", 0, s.made.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        Fields point(made[i], f.pathOf("newPoints[" + std::to_string(i) + "]"));
        s.made[i].idOffset = point.integer("idOffset", 0, 24);
        s.made[i].sibling = point.integer("sibling", -1, 24);
        s.made[i].visible = point.flag("visible");
        point.done();
    }
    s.madeCount = made.size();
    s.newSize = static_cast<float>(f.number("newSize", 0, false));
    s.everySize = static_cast<float>(f.number("everySize", 0, false));
    s.showPosition = f.integer("showPosition", BoardGrowth::kShowPrevious, 24);
    f.done();
    return s;
}

Json stepJson(const BoardGrowth::Step& s) {
    Json made = Json::array();
    for (const BoardGrowth::NewPoint& p : s.newPoints())
        made.push_back({{"idOffset", p.idOffset}, {"sibling", p.sibling}, {"visible", p.visible}});
    return {{"levels", {s.first, s.last}},
            {"cellHeight", written(s.cellHeight)},
            {"cellWidth", written(s.cellWidth)},
            {"cellsByScale", s.cellsByScF},
            {"cellsPerLine", s.cellsPerLine},
            {"layOutFirst", s.layOutFirst},
            {"newPoints", made},
            {"newSize", written(s.newSize)},
            {"everySize", written(s.everySize)},
            {"showPosition", s.showPosition}};
}

bool flat(const Json& value) {
    if (!value.is_structured()) return true;
    for (const Json& item : value)
        if (item.is_structured()) return false;
    return true;
}

std::string oneLine(const Json& value) {
    if (!value.is_structured()) return value.dump();
    std::string out = value.is_object() ? "{" : "[";
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (it != value.begin()) out += ", ";
        if (value.is_object()) out += Json(it.key()).dump() + ": ";
        out += oneLine(*it);
    }
    return out + (value.is_object() ? "}" : "]");
}

// Pretty, but a list or object of plain values keeps to one line, so the file reads as a table.
void print(const Json& value, int indent, std::string& out) {
    if (flat(value)) {
        out += oneLine(value);
        return;
    }
    const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
    const bool object = value.is_object();
    out += object ? "{\n" : "[\n";
    std::size_t i = 0;
    for (auto it = value.begin(); it != value.end(); ++it, ++i) {
        out += pad;
        if (object) out += Json(it.key()).dump() + ": ";
        print(*it, indent + 2, out);
        out += i + 1 < value.size() ? ",\n" : "\n";
    }
    out += std::string(static_cast<std::size_t>(indent), ' ') + (object ? "}" : "]");
}

Json tableJson(const std::array<CoinAmount, Balance::kTableSize>& table) {
    Json list = Json::array();
    for (const CoinAmount& entry : table) list.push_back(entry.toString());
    return list;
}

} // namespace

std::optional<CoinAmount> BalanceFile::parseAmount(std::string_view text) {
    const std::size_t e = text.find_first_of("eE");
    if (e == std::string_view::npos) return CoinAmount::parse(text);
    std::string_view mantissa = text.substr(0, e), power = text.substr(e + 1);
    if (!power.empty() && power.front() == '+') power.remove_prefix(1);
    int exponent = 0;
    const auto [end, error] = std::from_chars(power.data(), power.data() + power.size(), exponent);
    if (power.empty() || error != std::errc() || end != power.data() + power.size() || std::abs(exponent) > 60)
        return std::nullopt;
    std::string sign;
    if (!mantissa.empty() && (mantissa.front() == '-' || mantissa.front() == '+')) {
        if (mantissa.front() == '-') sign = "-";
        mantissa.remove_prefix(1);
    }
    // The digits with the point moved: "1.092" and 10 give "10920000000".
    const std::size_t point = mantissa.find('.');
    std::string digits(mantissa.substr(0, point));
    std::string fraction(point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1));
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ||
        fraction.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    digits += fraction;
    long pointAt = static_cast<long>(digits.size() - fraction.size()) + exponent;
    if (pointAt <= 0) {
        digits.insert(0, static_cast<std::size_t>(1 - pointAt), '0');
        pointAt = 1;
    }
    if (pointAt > static_cast<long>(digits.size())) digits.append(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    if (pointAt < static_cast<long>(digits.size())) digits.insert(static_cast<std::size_t>(pointAt), ".");
    return CoinAmount::parse(sign + digits);
}

std::shared_ptr<const Balance> BalanceFile::parse(std::string_view text, std::string& why) {
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        why = "not JSON";
        return nullptr;
    }
    auto b = std::make_shared<Balance>();
    try {
        Fields f(root, "");
        readTable(f, "output", b->output);
        readTable(f, "basePrice", b->basePrice);
        {
            Fields s(f.at("store"), "store");
            b->store.firstPrice = s.amount("firstPrice");
            b->store.secondPrice = s.amount("secondPrice");
            b->store.growth = s.amount("growth", true);
            b->store.opensLevelsBelow = s.integer("opensLevelsBelow", 0, GameCtrl::kHighestSpinnerLevel);
            s.done();
        }
        {
            Fields d(f.at("dropper"), "dropper");
            b->dropper.seconds = static_cast<float>(d.number("seconds", 0, true));
            b->dropper.giftEvery = d.integer("giftEvery", 1);
            d.done();
        }
        {
            Fields boost(f.at("boost"), "boost");
            b->boost.seconds = static_cast<float>(boost.number("seconds", 0, false));
            b->boost.factor = static_cast<float>(boost.number("factor", 0, true));
            boost.done();
        }
        {
            Fields o(f.at("offline"), "offline");
            b->offline.share = o.amount("share");
            b->offline.capSeconds = o.number("capSeconds", 0, false);
            b->offline.secondsPerBox = o.integer("secondsPerBox", 1);
            const Json& levels = o.list("boxLevels", 0, 1000);
            b->offline.boxLevels.clear();
            for (std::size_t i = 0; i < levels.size(); ++i)
                b->offline.boxLevels.push_back(Fields::integerOf(levels[i], "offline.boxLevels[" + std::to_string(i) + "]", 1,
                                                                 GameCtrl::kHighestSpinnerLevel));
            b->offline.firstGiftBox = static_cast<std::size_t>(o.integer("firstGiftBox", 0));
            o.done();
        }
        {
            Fields x(f.at("experience"), "experience");
            b->experience.levelOneNeed = static_cast<float>(x.number("levelOneNeed", 0, true));
            const Json& c = x.list("coefficients", 4, 4);
            for (std::size_t i = 0; i < 4; ++i) {
                const std::string path = "experience.coefficients[" + std::to_string(i) + "]";
                if (!c[i].is_number()) throw BadField(quoted(path) + " must be a number");
                b->experience.coefficients[i] = c[i].get<double>();
            }
            b->experience.divisor = x.number("divisor", 0, true);
            x.done();
            for (int level = 2; level <= GameCtrl::kHighestLevel; ++level)
                if (!(b->experience.need(level) > 0))
                    throw BadField("\"experience\" gives level " + std::to_string(level) + " a need of 0 or less");
        }
        const Json& steps = f.list("boardGrowth", 0, 100);
        b->boardGrowth.clear();
        for (std::size_t i = 0; i < steps.size(); ++i) b->boardGrowth.push_back(readStep(steps[i], "boardGrowth[" + std::to_string(i) + "]"));
        f.done();
    } catch (const BadField& bad) {
        why = bad.what();
        return nullptr;
    }
    return b;
}

std::string BalanceFile::text(const Balance& b) {
    Json steps = Json::array();
    for (const BoardGrowth::Step& s : b.boardGrowth) steps.push_back(stepJson(s));
    const Json root = {
        {"output", tableJson(b.output)},
        {"basePrice", tableJson(b.basePrice)},
        {"store",
         {{"firstPrice", b.store.firstPrice.toString()},
          {"secondPrice", b.store.secondPrice.toString()},
          {"growth", b.store.growth.toString()},
          {"opensLevelsBelow", b.store.opensLevelsBelow}}},
        {"dropper", {{"seconds", written(b.dropper.seconds)}, {"giftEvery", b.dropper.giftEvery}}},
        {"boost", {{"seconds", written(b.boost.seconds)}, {"factor", written(b.boost.factor)}}},
        {"offline",
         {{"share", b.offline.share.toString()},
          {"capSeconds", b.offline.capSeconds},
          {"secondsPerBox", b.offline.secondsPerBox},
          {"boxLevels", b.offline.boxLevels},
          {"firstGiftBox", b.offline.firstGiftBox}}},
        {"experience",
         {{"levelOneNeed", written(b.experience.levelOneNeed)},
          {"coefficients", b.experience.coefficients},
          {"divisor", b.experience.divisor}}},
        {"boardGrowth", steps},
    };
    std::string out;
    print(root, 0, out);
    return out + "\n";
}
