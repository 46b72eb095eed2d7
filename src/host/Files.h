#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

/// The read-only files that ship with the game. Worker threads may read too.
///
/// Paths are relative to the application's folder, with either kind of slash. None leads out of it.
class Files {
public:
    explicit Files(std::string folder) : folder_(std::move(folder)) {}

    const std::string& folder() const { return folder_; }

    bool exists(std::string_view path) const;

    /// The file, or its first `limit` bytes. Throws an error that names it when it cannot be read.
    std::string read(std::string_view path, size_t limit = SIZE_MAX) const;

private:
    /// Empty for a path that would leave the folder.
    std::string resolve(std::string_view path) const;

    std::string folder_;
};

}
