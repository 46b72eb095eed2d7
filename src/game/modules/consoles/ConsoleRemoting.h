#pragma once

#include "common/system/net/Socket.h"
#include "game/modules/consoles/Console.h"

namespace game::modules {

/// Mirrors the console to a viewer that listens on this machine, such as `nc -l 127.0.0.1 9999`, a line at a time.
/// The viewer's first line must be the password; each later one is a command.
class ConsoleRemoting : public Object {
public:
    static constexpr const char* HOST = "127.0.0.1";
    static constexpr int PORT = 9999;

    /// Stays off on a phone, and without a password.
    ConsoleRemoting(Console& console, std::string password, int port = PORT);

private:
    void onData();
    void admit(const std::string& password);
    void mirror(const Console::Line& line);

    Weak<Console> console_;
    std::string password_, received_;
    common::system::net::Socket socket_;
    bool admitted_ = false;
};

}
