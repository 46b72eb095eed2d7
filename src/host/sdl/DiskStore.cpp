/*
 * Keeps each document as a file and replaces it whole, so a reader finds either the old content or
 * the new. It also seals secrets with libsodium under a random key that lives in the same folder.
 * That key and the device id come from keptRandom, which draws them once and holds them in memory
 * while the disk refuses them. Failures surface as Error, with the system's reason where there is
 * one.
 */
#include "host/sdl/DiskStore.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "base/ScopeExit.h"

#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

namespace host::sdl {
namespace {

namespace fs = std::filesystem;

constexpr const char* KEY_FILE = "store.key";
constexpr const char* DEVICE_FILE = "device.id";
constexpr std::size_t DEVICE_ID_BYTES = 16;
constexpr std::size_t NONCE = crypto_secretbox_NONCEBYTES, MAC = crypto_secretbox_MACBYTES;

// Reads errno, so it has to follow the failed call with no other system call in between.
[[noreturn]] void fail(const char* what, const fs::path& path) {
    throw Error(std::string("cannot ") + what + " " + path.string() + ": " + std::strerror(errno));
}

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string randomBytes(std::size_t size) {
    std::string bytes(size, '\0');
    // May be called again and again: it returns 1 when the library is already set up, and only a
    // negative result is a failure.
    if (sodium_init() < 0) throw Error("no source of randomness");
    randombytes_buf(bytes.data(), size);
    return bytes;
}

std::string hexOf(std::string bytes) {
    std::string hex(bytes.size() * 2, '\0');
    // The extra 1 is for the terminating zero, which lands on the string's own.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytesOf(bytes), bytes.size());
    return hex;
}

// Returns only once the bytes have been handed to the disk, so that the rename in write cannot put
// an unfinished file in place after a loss of power.
void writeThrough(const fs::path& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) fail("write", path);
    const ScopeExit closeFile([&] { close(file); });
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        // An interrupted call is tried again, and a partial write goes on with the rest.
        if (written < 0 && errno != EINTR) fail("write", path);
        if (written > 0) bytes.remove_prefix(written);
    }
    if (fsync(file) != 0) fail("write", path);
}

/// Makes a rename in the folder survive a loss of power.
void syncFolder(const fs::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Not an error: the document has already been replaced by then.
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}

fs::path DiskStore::defaultFolder() {
    const char *data = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
    // A relative XDG_DATA_HOME is ignored. With HOME as /home/player the base is
    // /home/player/.local/share; without HOME it is taken from the working directory.
    return (data && *data == '/' ? fs::path(data) : fs::path(home ? home : ".") / ".local/share") / "gullhaven/client";
}

std::optional<std::string> DiskStore::read(const std::string& name) {
    const fs::path path = folder_ / name;
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Only a missing file counts as no document. Other failures throw, so that an unreadable one
    // is not taken for absent and replaced.
    if (file < 0 && errno == ENOENT) return std::nullopt;
    if (file < 0) fail("read", path);
    const ScopeExit closeFile([&] { close(file); });
    std::string bytes;
    char buffer[4096];
    while (const ssize_t count = ::read(file, buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) fail("read", path);
        if (count > 0) bytes.append(buffer, count);
    }
    return bytes;
}

void DiskStore::write(const std::string& name, std::string_view bytes) {
    std::error_code ignored;
    // True only when the folder was made just now, so the permissions of an existing one are left
    // alone. If it could not be made, opening the file below fails and throws.
    if (fs::create_directories(folder_, ignored)) fs::permissions(folder_, fs::perms::owner_all, ignored);

    // In the same folder, since a rename is atomic only within one file system. The process id
    // keeps two running games off each other's file.
    const fs::path path = folder_ / name, fresh = folder_ / (name + ".new" + std::to_string(getpid()));
    // After a successful rename this finds nothing to remove.
    const ScopeExit dropLeftover([&] { unlink(fresh.c_str()); });
    writeThrough(fresh, bytes);
    if (rename(fresh.c_str(), path.c_str()) != 0) fail("replace", path);
    syncFolder(folder_);
}

std::string DiskStore::setAside(const std::string& name) {
    fs::path aside = folder_ / (name + ".damaged");
    // Looks for a free name, as a rename would overwrite an earlier damaged copy: .damaged, then
    // .damaged2, .damaged3.
    for (int number = 2; access(aside.c_str(), F_OK) == 0; ++number)
        aside = folder_ / (name + ".damaged" + std::to_string(number));
    if (rename((folder_ / name).c_str(), aside.c_str()) != 0) fail("set aside", folder_ / name);
    return aside;
}

std::string DiskStore::keptRandom(const std::string& name, std::size_t size) {
    if (const auto held = unwritten_.find(name); held != unwritten_.end()) {
        // A copy, because erase destroys the held value.
        const std::string drawn = held->second;
        try {
            write(name, drawn);
            unwritten_.erase(held);
        } catch (const Error&) {
            // Still no room: the warning was given when the value was drawn.
        }
        return drawn;
    }
    const std::optional<std::string> kept = read(name);
    // The size is the only check. A file of another length is moved aside, not overwritten, and a
    // new value is drawn.
    if (kept && kept->size() == size) return *kept;
    if (kept) Log::warning(name + " is damaged and was moved to " + setAside(name));
    const std::string drawn = randomBytes(size);
    try {
        write(name, drawn);
    } catch (const Error& error) {
        // A full or read-only disk must not stop the game: the value serves this run and is written when it can be.
        Log::warning(name + " is kept in memory for now: " + error.what());
        unwritten_.emplace(name, drawn);
    }
    return drawn;
}

std::string DiskStore::protect(std::string_view secret) {
    std::string key = keptRandom(KEY_FILE, crypto_secretbox_KEYBYTES), plain(secret);
    // Laid out as nonce, MAC, then encrypted text: a secret of 10 bytes gives 24 + 16 + 10 = 50
    // bytes, or 100 hex digits. The nonce must be new for each call, since reusing one under the
    // same key would give the contents away.
    std::string box = randomBytes(NONCE) + std::string(MAC + plain.size(), '\0');
    crypto_secretbox_easy(bytesOf(box) + NONCE, bytesOf(plain), plain.size(), bytesOf(box), bytesOf(key));
    return hexOf(box);
}

std::string DiskStore::unprotect(std::string_view sealed) {
    std::string key = read(KEY_FILE).value_or(""), box(sealed.size() / 2, '\0');
    const bool whole =
        sodium_init() >= 0 && key.size() == crypto_secretbox_KEYBYTES && box.size() >= NONCE + MAC &&
        sodium_hex2bin(bytesOf(box), box.size(), sealed.data(), sealed.size(), nullptr, nullptr, nullptr) == 0;
    std::string plain(whole ? box.size() - NONCE - MAC : 0, '\0');
    // Also fails when the text was altered or sealed under another key, as the MAC then does not
    // match.
    if (!whole || crypto_secretbox_open_easy(bytesOf(plain), bytesOf(box) + NONCE, box.size() - NONCE, bytesOf(box),
                                             bytesOf(key)) != 0)
        throw Error("the protected value does not fit the store's key");
    return plain;
}

std::string DiskStore::deviceId() {
    return hexOf(keptRandom(DEVICE_FILE, DEVICE_ID_BYTES));
}

}
