/*
 * Gives a test a folder under the system's temporary directory, with a random number in its name
 * to keep concurrent runs apart.
 */
#pragma once

#include "bake/core/Files.h"

#include <random>

namespace bake {

/// A folder of its own for a test, deleted with it.
class ScratchFolder {
public:
    ScratchFolder() { create_directories(path_); }
    // A copy would share the path, and the first one destroyed would delete the other's folder.
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { remove_all(path_); }

    const Path& path() const { return path_; }

    Path write(const Path& file, std::string_view bytes) const {
        writeFile(path_ / file, bytes);
        return path_ / file;
    }

private:
    Path path_ = std::filesystem::temp_directory_path() / ("gullhaven-bake-" + std::to_string(std::random_device()()));
};

}
