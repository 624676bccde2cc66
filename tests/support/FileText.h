#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The whole of a file as it is on disk; empty when it cannot be read.
inline std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
