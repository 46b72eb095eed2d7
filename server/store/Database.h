#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace server {

/// The save file: JSON documents by kind and id in SQLite. Every failure throws.
class Database {
public:
    /// An empty path keeps everything in memory. The file stays locked, so a second server cannot overwrite it.
    explicit Database(const std::filesystem::path& file);

    std::vector<std::string> load(std::string_view kind);
    void put(std::string_view kind, int id, std::string_view document);
    void remove(std::string_view kind, int id);

    void begin();

    /// Returns once the changes are on the disk.
    void commit();
    void rollBack() noexcept;

private:
    class Statement;

    void execute(const char* sql);
    [[noreturn]] void fail() const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}
