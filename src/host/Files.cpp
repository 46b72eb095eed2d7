#include "host/Files.h"

#include "base/Errors.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace host {

bool Files::exists(std::string_view path) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(resolve(path), ignored);
}

std::string Files::read(std::string_view path, size_t limit) const {
    const std::string resolved = resolve(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(resolved, error);
    if (!error) {
        std::string bytes(static_cast<size_t>(std::min<uintmax_t>(size, limit)), '\0');
        std::ifstream file(resolved, std::ios::binary);
        if (file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return bytes;
    }
    throw Error("Cannot read " + std::string(path) + " in " + folder_);
}

std::string Files::resolve(std::string_view path) const {
    std::string slashed(path);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    const auto relative = std::filesystem::path(slashed).relative_path().lexically_normal();
    if (relative.empty() || *relative.begin() == "..") return {};
    return (folder_ / relative).string();
}

}
