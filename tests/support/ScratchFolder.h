/*
 * Gives a test a uniquely named folder under the system's temporary one, makes it on construction
 * and removes it with its contents on destruction.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace tests {

/// A folder of its own for a test, deleted with it.
class ScratchFolder {
public:
    using Path = std::filesystem::path;

    ScratchFolder() { create_directories(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { remove_all(path_); }

    const Path& path() const { return path_; }

    Path write(const Path& file, std::string_view bytes) const {
        create_directories((path_ / file).parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are written before
        // the path is returned.
        std::ofstream(path_ / file, std::ios::binary) << bytes;
        return path_ / file;
    }

    /// The bytes of all its files, one after another.
    std::string everything() const {
        std::ostringstream bytes;
        // Inserting an empty file's buffer would set the stream's fail bit and lose the files
        // after it.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_))
            if (entry.is_regular_file() && entry.file_size() > 0) bytes << std::ifstream(entry.path()).rdbuf();
        return bytes.str();
    }

private:
    Path path_ = std::filesystem::temp_directory_path() / ("gullhaven-test-" + std::to_string(std::random_device()()));
};

}
