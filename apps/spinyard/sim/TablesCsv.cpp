#include "TablesCsv.h"

#include <fstream>
#include <sstream>

namespace sim {

bool TablesCsv::write(const ConfigurationFile::Tables& tables, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << kHeader << '\n';
    for (std::size_t i = 0; i < ConfigurationFile::tableSize; ++i)
        out << i << ',' << tables.output[i].toString() << ',' << tables.basePrice[i].toString() << '\n';
    return static_cast<bool>(out);
}

std::shared_ptr<const ConfigurationFile::Tables> TablesCsv::read(const std::filesystem::path& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot read the tables file " + file.string();
        return nullptr;
    }
    auto tables = std::make_shared<ConfigurationFile::Tables>();
    std::string line;
    if (!std::getline(in, line) || (line != kHeader && line != std::string(kHeader) + "\r")) {
        why = file.string() + ": the first line must be \"" + kHeader + "\"";
        return nullptr;
    }
    std::size_t count = 0;
    for (int number = 2; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string entry, output, price;
        std::getline(fields, entry, ',');
        std::getline(fields, output, ',');
        std::getline(fields, price, ',');
        const auto out = CoinAmount::parse(output);
        const auto base = CoinAmount::parse(price);
        const bool inOrder = entry == std::to_string(count);
        if (!inOrder || !out || !base || *out < CoinAmount() || *base < CoinAmount() || count >= ConfigurationFile::tableSize) {
            why = file.string() + " line " + std::to_string(number) + ": expected \"" + std::to_string(count) +
                  ",OUTPUT,BASE_PRICE\" with two amounts of zero or more";
            return nullptr;
        }
        tables->output[count] = *out;
        tables->basePrice[count] = *base;
        ++count;
    }
    if (count != ConfigurationFile::tableSize) {
        why = file.string() + ": " + std::to_string(count) + " entries, the tables have 40";
        return nullptr;
    }
    return tables;
}

} // namespace sim
