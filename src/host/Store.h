#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

/// What the game keeps on the device between runs, as named documents. Whatever fails throws an error that says why.
class Store {
public:
    virtual ~Store() = default;

    virtual std::optional<std::string> read(const std::string& name) = 0;
    /// All or nothing: after a crash or a full disk the former document is still whole.
    virtual void write(const std::string& name, std::string_view bytes) = 0;
    /// Moves a damaged document out of the way without destroying it, and tells where it went.
    virtual std::string setAside(const std::string& name) = 0;

    /// Encrypts a secret to a text that only this store can read back.
    virtual std::string protect(std::string_view secret) = 0;
    virtual std::string unprotect(std::string_view sealed) = 0;

    /// The same in every run. The server takes it for a login, so it is a secret.
    virtual std::string deviceId() = 0;
};

}
