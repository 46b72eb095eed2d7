#pragma once

#include "host/Store.h"

#include <filesystem>
#include <map>

namespace host::sdl {

/// One file a document, in a folder that only the player can enter. The folder is made by the first write.
class DiskStore final : public Store {
public:
    explicit DiskStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// "gullhaven/client" under the XDG data folder.
    static std::filesystem::path defaultFolder();

    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, std::string_view bytes) override;
    std::string setAside(const std::string& name) override;
    std::string protect(std::string_view secret) override;
    std::string unprotect(std::string_view sealed) override;
    std::string deviceId() override;

private:
    /// Random bytes that are drawn once and kept in that document.
    std::string keptRandom(const std::string& name, std::size_t size);

    std::filesystem::path folder_;

    /// Values drawn by `keptRandom` that the disk has not taken yet.
    std::map<std::string, std::string> unwritten_;
};

}
