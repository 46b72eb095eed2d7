#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

/// A fault in a source file. It stops the bake, and reads "<file>: <reason>".
class SourceError : public std::runtime_error {
public:
    SourceError(const Path& file, const std::string& reason) : runtime_error(file.string() + ": " + reason) {}
};

/// Runs `work`, and lays any failure that names no source yet at the door of `file`.
template <class Work>
auto blaming(const Path& file, Work work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(file, error.what());
    }
}

std::string readFile(const Path& file);

/// Makes the folders on the way. Nobody ever sees the file half written.
void writeFile(const Path& file, std::string_view bytes);

/// The files in and below a folder, sorted; none if there is no such folder. `extension` includes its dot.
std::vector<Path> listFiles(const Path& folder, std::string_view extension = {});

}
