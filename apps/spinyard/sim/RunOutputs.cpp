#include "RunOutputs.h"

#include <algorithm>
#include <fstream>

#include "HourlyCsv.h"
#include "LevelsCsv.h"
#include "ReportPage.h"
#include "RunSummary.h"
#include "TablesCsv.h"
#include "TimelineCsv.h"
#include "game/BalanceFile.h"

namespace sim {

bool RunOutputs::write(const std::filesystem::path& folder, const std::vector<PlayerRecord>& players, const Balance& balance,
                       RunInfo info, std::string& why) {
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    if (failed) {
        why = "cannot make the folder " + folder.string() + " (" + failed.message() + ")";
        return false;
    }
    const std::string balanceText = BalanceFile::text(balance);
    info.balanceHash = RunInfo::hashOf(balanceText);
    info.players = static_cast<int>(players.size());
    // The mix as the records have it, bots in the order their first player appears.
    std::vector<RunInfo::Mix> mix;
    for (const PlayerRecord& p : players) {
        auto it = std::find_if(mix.begin(), mix.end(), [&](const RunInfo::Mix& m) { return m.bot.name == p.bot; });
        if (it == mix.end()) {
            const auto known = std::find_if(info.bots.begin(), info.bots.end(), [&](const RunInfo::Mix& m) { return m.bot.name == p.bot; });
            RunInfo::Mix entry;
            entry.bot = known != info.bots.end() ? known->bot : BotHabits{p.bot};
            mix.push_back(std::move(entry));
            it = std::prev(mix.end());
        }
        ++it->players;
    }
    info.bots = std::move(mix);

    const auto summary = RunSummary::of(players);
    std::ofstream(folder / kBalanceFileName, std::ios::binary) << balanceText;
    const bool written = TimelineCsv::write(players, folder / TimelineCsv::kFileName) &&
                         RunSummary::write(summary, folder / RunSummary::kFileName) &&
                         HourlyCsv::write(players, folder / HourlyCsv::kFileName) &&
                         LevelsCsv::write(balance, folder / LevelsCsv::kFileName) &&
                         TablesCsv::write(balance, folder / TablesCsv::kFileName) &&
                         std::filesystem::file_size(folder / kBalanceFileName, failed) == balanceText.size() &&
                         info.write(folder / RunInfo::kFileName) &&
                         ReportPage::write({{ReportPage::runName(folder), &players, &summary}}, folder / ReportPage::kFileName);
    if (!written) why = "cannot write the results into " + folder.string();
    return written;
}

} // namespace sim
