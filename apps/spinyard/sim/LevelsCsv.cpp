#include "LevelsCsv.h"

#include <fstream>
#include <string>

#include "CsvNumber.h"

namespace sim {
bool LevelsCsv::write(const Balance& balance, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    out << "level,price,output_per_3s,income_per_hour,payback_hours,opens_at_max_id\n";
    for (int level = 1; level <= static_cast<int>(Balance::kTableSize); ++level) {
        const bool sold = level >= 2;   // the store's rows sell levels 2 to 40
        const bool pays = level < static_cast<int>(Balance::kTableSize);   // the output table ends at 39
        const double price = sold ? (balance.basePrice[static_cast<std::size_t>(level - 1)] * CoinAmount(1000)).toFloat() : 0;
        const double output = pays ? balance.output[static_cast<std::size_t>(level)].toFloat() : 0;
        const double perHour = output / 3 * 3600;
        out << level << ',' << (sold ? csvNumber(price) : "") << ',' << (pays ? csvNumber(output) : "") << ','
            << (pays ? csvNumber(perHour) : "") << ',' << (sold && pays && perHour > 0 ? csvNumber(price / perHour) : "") << ','
            << (sold ? std::to_string(level + balance.store.opensLevelsBelow) : "") << '\n';
    }
    return static_cast<bool>(out);
}

} // namespace sim
