#pragma once

#include <string>
#include <vector>

namespace common::system {
class Class;
}

namespace embeds {

/// A file that ships with the game, by its path in the application's folder.
struct EmbeddedFile {
    const char* path;

    /// Throws an error that names the file when it cannot be read.
    std::string read() const;
};

/// One constant of a catalogue. Its name is the name under which the file is known everywhere else.
struct CatalogueEntry {
    std::string name, path;

    std::string read() const { return EmbeddedFile{path.c_str()}.read(); }
};

/// In declaration order.
std::vector<CatalogueEntry> entriesOf(const common::system::Class& catalogue);

}
