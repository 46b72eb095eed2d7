/*
 * Gives the caller ownership of a link or download, whose progress it then follows by polling.
 */
#pragma once

#include "host/Network.h"

namespace host::sdl {

/// Non-blocking sockets, and libcurl for downloads.
class PosixNetwork final : public Network {
public:
    std::unique_ptr<Link> connect(const std::string& host, int port) override;
    std::unique_ptr<Download> fetch(const std::string& url, const std::optional<std::string>& form) override;
};

}
