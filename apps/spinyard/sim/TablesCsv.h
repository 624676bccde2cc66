#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "game/ConfigurationFile.h"

namespace sim {

// A pair of balance tables as a designer edits them: a header line, then 40 lines
// "entry,output,base_price" for entries 0 to 39, laid out as the built-in tables (entry n's
// output is what a level-n spinner pays every three seconds; its base price, in thousands,
// is store row n + 1's). Each run writes the tables it used as tables.csv.
class TablesCsv {
public:
    static constexpr const char* kFileName = "tables.csv";
    static constexpr const char* kHeader = "entry,output,base_price";
    static bool write(const ConfigurationFile::Tables& tables, const std::filesystem::path& file);
    // Nothing, with the reason in `why`, when the file is not 40 well-formed lines.
    static std::shared_ptr<const ConfigurationFile::Tables> read(const std::filesystem::path& file, std::string& why);
};

} // namespace sim
