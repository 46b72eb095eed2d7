#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Nothing here blocks or calls back: the owner polls once a frame, and lets go to end the transfer.
namespace host {

/// One TCP connection, from the lookup of the name to its end.
class Link {
public:
    /// `Closed` is a link that was open; `Failed` never opened; `Denied` was forbidden by the platform.
    enum class State { Connecting, Open, Closed, Failed, Denied };

    virtual ~Link() = default;

    /// Appends what has arrived. A link is reported `Open` at least once before it is `Closed`.
    virtual State poll(std::string& received) = 0;
    /// What the peer cannot take yet is kept, and leaves with later polls.
    virtual void send(std::string_view bytes) = 0;

    int errorId = 0;
    std::string errorText;
};

class Download {
public:
    virtual ~Download() = default;

    /// True once it has ended, with `bytes` or with an `error`.
    virtual bool poll() = 0;

    std::string bytes, error;
    /// Of the HTTP answer; 0 when there was none.
    int status = 0;
};

inline bool isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

class Network {
public:
    static constexpr std::size_t LARGEST_DOWNLOAD = 256 << 20;

    virtual ~Network() = default;

    virtual std::unique_ptr<Link> connect(const std::string& host, int port) = 0;
    /// Anything but http and https fails, after a redirect too.
    /// With a `form`, which is URL-encoded, the request is a POST.
    virtual std::unique_ptr<Download> fetch(const std::string& url, const std::optional<std::string>& form = {}) = 0;
};

}
