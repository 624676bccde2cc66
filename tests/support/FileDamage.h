#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

// The ways a file kept between runs goes bad on disk: cut short, or a byte changed past its header.
inline std::vector<std::function<void(const std::filesystem::path&)>> fileDamages(std::streamoff changedAt) {
    return {
        [](const std::filesystem::path& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1); },
        [changedAt](const std::filesystem::path& file) {
            std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
            io.seekp(changedAt);
            io.put('\x7f');
        },
    };
}
