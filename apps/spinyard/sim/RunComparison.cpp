#include "RunComparison.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "CsvNumber.h"
#include "ReportPage.h"
#include "RunOutputs.h"
#include "TimelineCsv.h"

namespace sim {
namespace {

using Json = nlohmann::ordered_json;

std::optional<std::string> textOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every leaf of a JSON document by its path ("offline.boxLevels[3]").
void flatten(const Json& value, const std::string& path, std::map<std::string, std::string>& out) {
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) flatten(item, path.empty() ? key : path + "." + key, out);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) flatten(value[i], path + "[" + std::to_string(i) + "]", out);
    } else {
        out[path] = value.dump();
    }
}

// Each measure line of a bot's summary with its median, in summary.csv's order.
using Key = std::pair<std::string, std::string>;   // measure, value
using Medians = std::vector<std::pair<Key, std::optional<double>>>;
Medians mediansOf(const BotSummary& s) {
    Medians m;
    for (std::size_t i = 0; i < s.toLevel.size(); ++i) m.push_back({{"hours_to_level", std::to_string(i + 1)}, s.toLevel[i].median});
    for (std::size_t i = 0; i < s.toMaxId.size(); ++i) m.push_back({{"hours_to_max_id", std::to_string(i + 1)}, s.toMaxId[i].median});
    for (const auto& at : s.atHours) m.push_back({{"level_at_hour", std::to_string(at.hour)}, at.level.median});
    for (const auto& at : s.atHours) m.push_back({{"max_id_at_hour", std::to_string(at.hour)}, at.maxId.median});
    for (const auto& count : PlayerTally::kCounts) m.push_back({{"total", count.column}, s.total(count.column).median});
    for (const auto& amount : PlayerTally::kAmounts) m.push_back({{"total", amount.column}, s.total(amount.column).median});
    m.push_back({{"boxes_per_hour", "opened"}, s.boxesPerHour.median});
    return m;
}

const std::pair<Key, std::optional<double>>* find(const Medians& m, const Key& key) {
    for (const auto& entry : m)
        if (entry.first == key) return &entry;
    return nullptr;
}

} // namespace

std::vector<std::string> RunComparison::balanceDiff(const std::string& a, const std::string& b) {
    const Json first = Json::parse(a, nullptr, false), second = Json::parse(b, nullptr, false);
    if (first.is_discarded() || second.is_discarded()) return {"a balance file is not JSON"};
    std::map<std::string, std::string> fa, fb;
    flatten(first, "", fa);
    flatten(second, "", fb);
    std::vector<std::string> lines;
    for (const auto& [path, value] : fa) {
        const auto other = fb.find(path);
        if (other == fb.end())
            lines.push_back(path + ": " + value + " -> (none)");
        else if (other->second != value)
            lines.push_back(path + ": " + value + " -> " + other->second);
    }
    for (const auto& [path, value] : fb)
        if (!fa.contains(path)) lines.push_back(path + ": (none) -> " + value);
    return lines;
}

bool RunComparison::writeDeltas(const std::vector<BotSummary>& a, const std::vector<BotSummary>& b, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << "bot,measure,value,a_median,b_median,delta,ratio\n";
    for (const BotSummary& first : a)
        for (const BotSummary& second : b) {
            if (first.bot != second.bot) continue;
            const Medians ma = mediansOf(first), mb = mediansOf(second);
            // The first run's measures, then those only the second has (levels it got further to).
            std::vector<Key> keys;
            for (const auto& entry : ma) keys.push_back(entry.first);
            for (const auto& entry : mb)
                if (!find(ma, entry.first)) keys.push_back(entry.first);
            for (const Key& key : keys) {
                const auto* inA = find(ma, key);
                const auto* inB = find(mb, key);
                const double* x = inA && inA->second ? &*inA->second : nullptr;
                const double* y = inB && inB->second ? &*inB->second : nullptr;
                out << first.bot << ',' << key.first << ',' << key.second << ',' << (x ? csvNumber(*x) : "") << ','
                    << (y ? csvNumber(*y) : "") << ',' << (x && y ? csvNumber(*y - *x) : "") << ','
                    << (x && y && *x != 0 ? csvNumber(*y / *x) : "") << '\n';
            }
        }
    return static_cast<bool>(out);
}

bool RunComparison::write(const std::filesystem::path& a, const std::filesystem::path& b, const std::filesystem::path& out,
                          std::string& why) {
    auto first = TimelineCsv::read(a / TimelineCsv::kFileName, why);
    if (!first) return false;
    auto second = TimelineCsv::read(b / TimelineCsv::kFileName, why);
    if (!second) return false;
    std::error_code failed;
    std::filesystem::create_directories(out, failed);
    const auto summaryA = RunSummary::of(*first);
    const auto summaryB = RunSummary::of(*second);
    const std::vector<ReportPage::Run> runs{{ReportPage::runName(a), &*first, &summaryA}, {ReportPage::runName(b), &*second, &summaryB}};
    std::vector<std::string> diff;
    const auto balanceA = textOf(a / RunOutputs::kBalanceFileName), balanceB = textOf(b / RunOutputs::kBalanceFileName);
    if (balanceA && balanceB)
        diff = balanceDiff(*balanceA, *balanceB);
    else
        diff.push_back("no " + std::string(RunOutputs::kBalanceFileName) + " in " + (balanceA ? b : a).string());
    std::ofstream diffFile(out / kBalanceDiffFileName, std::ios::binary);
    for (const std::string& line : diff) diffFile << line << '\n';
    if (diff.empty()) diffFile << "the two balance files hold the same numbers\n";
    if (failed || !diffFile || !ReportPage::write(runs, out / ReportPage::kFileName) ||
        !writeDeltas(summaryA, summaryB, out / kDeltasFileName)) {
        why = "cannot write the comparison into " + out.string();
        return false;
    }
    return true;
}

} // namespace sim
