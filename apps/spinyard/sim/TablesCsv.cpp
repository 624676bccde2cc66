#include "TablesCsv.h"

#include <fstream>
#include <sstream>

#include "game/BalanceFile.h"

namespace sim {

bool TablesCsv::write(const Balance& balance, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << kHeader << '\n';
    for (std::size_t i = 0; i < Balance::kTableSize; ++i)
        out << i << ',' << balance.output[i].toString() << ',' << balance.basePrice[i].toString() << '\n';
    return static_cast<bool>(out);
}

std::shared_ptr<const Balance> TablesCsv::read(const std::filesystem::path& file, const Balance& base, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot read the tables file " + file.string();
        return nullptr;
    }
    auto balance = std::make_shared<Balance>(base);
    std::string line;
    if (!std::getline(in, line) || (line != kHeader && line != std::string(kHeader) + "\r")) {
        why = file.string() + ": the first line must be \"" + kHeader + "\"";
        return nullptr;
    }
    std::size_t count = 0;
    for (int number = 2; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::string where = file.string() + " line " + std::to_string(number) + ": ";
        if (count >= Balance::kTableSize) {
            why = where + "the tables end at entry 39";
            return nullptr;
        }
        std::istringstream fields(line);
        std::string entry, output, price;
        std::getline(fields, entry, ',');
        std::getline(fields, output, ',');
        std::getline(fields, price, ',');
        if (entry != std::to_string(count)) {
            why = where + "expected entry " + std::to_string(count) + ", not \"" + entry + "\"";
            return nullptr;
        }
        for (const auto& [text, column, table] : {std::tuple{&output, "output", &balance->output},
                                                  std::tuple{&price, "base_price", &balance->basePrice}}) {
            const auto amount = BalanceFile::parseAmount(*text);
            if (!amount || amount->isNegative()) {
                why = where + column + " \"" + *text + "\" is no amount of 0 or more";
                return nullptr;
            }
            (*table)[count] = *amount;
        }
        ++count;
    }
    if (count != Balance::kTableSize) {
        why = file.string() + ": " + std::to_string(count) + " entries, the tables have 40";
        return nullptr;
    }
    return balance;
}

} // namespace sim
