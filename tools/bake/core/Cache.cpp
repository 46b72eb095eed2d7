/*
 * Files a job's outputs under a key made from its name, settings, code and sources, so that a
 * change to one of these leads to another file. Keys and entries are built from the same
 * length-prefixed fields, and an entry starts with a digest of the fields after it. find renews
 * the file's time, and sweep goes by that time.
 */
#include "bake/core/Cache.h"

#include <fmt/format.h>
#include <sodium.h>

#include <charconv>

namespace bake {

/// Written by the build, from the files of each folder of the baker.
extern const std::map<std::string, std::string> CODE_DIGESTS;

namespace {

constexpr std::string_view EXTENSION = ".baked";
constexpr std::chrono::days LIFETIME(14);

// The length keeps neighbours apart: "ab" and "c" become 2:ab1:c, while "a" and "bc" become
// 1:a2:bc.
void appendField(std::string& record, std::string_view field) {
    record += fmt::format("{}:", field.size());
    record += field;
}

std::optional<std::string_view> takeField(std::string_view& record) {
    std::size_t size = 0;
    const auto [colon, error] = std::from_chars(record.data(), record.data() + record.size(), size);
    const std::size_t start = colon - record.data() + 1;
    // Subtracting from the record's size avoids the overflow that start + size could have. An
    // empty record has no digits and fails here too, which ends the loop in find.
    if (error != std::errc() || start > record.size() || size > record.size() - start) return std::nullopt;
    const std::string_view field = record.substr(start, size);
    record.remove_prefix(start + size);
    return field;
}

std::string digest(std::string_view bytes) {
    [[maybe_unused]] static const int ready = sodium_init();
    unsigned char hash[crypto_generichash_BYTES_MIN];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr,
                       0);
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

}

std::string Cache::keyOf(const Job& job) {
    if (!CODE_DIGESTS.contains(job.code)) throw std::logic_error("the baker has no folder " + job.code);
    std::string record;
    for (const auto& field : {job.name, job.settings, CODE_DIGESTS.at("core"), CODE_DIGESTS.at(job.code)})
        appendField(record, field);
    for (const Path& source : job.sources) {
        // Without the folder's path, a source's place on the disk does not affect the key.
        appendField(record, source.filename().string());
        appendField(record, readFile(source));
    }
    return digest(record);
}

std::optional<Outputs> Cache::find(const std::string& key) const {
    const Path file = folder_ / (key + std::string(EXTENSION));
    std::error_code error;
    // Touching the file also tells whether it exists.
    last_write_time(file, std::filesystem::file_time_type::clock::now(), error);
    if (error) return std::nullopt;

    const std::string bytes = readFile(file);
    std::string_view record = bytes;
    // takeField has removed the check by the time the rest is digested.
    if (const auto check = takeField(record); check != digest(record)) return std::nullopt;
    Outputs outputs;
    while (const auto path = takeField(record))
        outputs[*path] = takeField(record).value();
    return outputs;
}

void Cache::store(const std::string& key, const Outputs& outputs) const {
    std::string record;
    for (const auto& [path, bytes] : outputs) {
        appendField(record, path.generic_string());
        appendField(record, bytes);
    }
    std::string check;
    appendField(check, digest(record));
    writeFile(folder_ / (key + std::string(EXTENSION)), check + record);
}

void Cache::sweep() const {
    const auto limit = std::filesystem::file_time_type::clock::now() - LIFETIME;
    std::error_code error;
    for (const Path& file : listFiles(folder_, EXTENSION)) {
        // Another bake may delete the file first, so errors are ignored.
        if (last_write_time(file, error) < limit) remove(file, error);
    }
}

}
