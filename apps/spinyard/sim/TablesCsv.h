#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "game/Balance.h"

namespace sim {

// The balance's two tables as a designer edits them in a spreadsheet: a header line, then 40
// lines "entry,output,base_price" for entries 0 to 39, laid out as the built-in tables (entry
// n's output is what a level-n spinner pays every three seconds; its base price, in thousands,
// is store row n + 1's). Amounts may be written in E-notation ("1.092e+10"). `--tables` reads
// one over the balance in play; each run writes the tables it used as tables.csv.
class TablesCsv {
public:
    static constexpr const char* kFileName = "tables.csv";
    static constexpr const char* kHeader = "entry,output,base_price";
    static bool write(const Balance& balance, const std::filesystem::path& file);
    // `base` with the file's two tables, or nothing, with the reason in `why`, when the file is
    // not 40 well-formed lines.
    static std::shared_ptr<const Balance> read(const std::filesystem::path& file, const Balance& base, std::string& why);
};

} // namespace sim
