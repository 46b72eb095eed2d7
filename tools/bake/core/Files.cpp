/*
 * Reads, writes and lists files for the baker, in binary mode so that bytes pass through
 * unchanged.
 */
#include "bake/core/Files.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace bake {

std::string readFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw SourceError(file, "cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) create_directories(file.parent_path());
    // Two bakes that share a cache may write one entry at the same time.
    const Path draft = file.string() + ".draft" + std::to_string(std::random_device()());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a full disk shows up in the test below, before the draft can
    // replace the file.
    stream.close();
    if (!stream) {
        std::error_code ignored;
        remove(draft, ignored);
        throw std::runtime_error(file.string() + ": cannot be written");
    }
    // The draft lies in the same folder, so this only changes a name and copies no bytes.
    rename(draft, file);
}

std::vector<Path> listFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    }
    // Directories are read in no particular order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}
