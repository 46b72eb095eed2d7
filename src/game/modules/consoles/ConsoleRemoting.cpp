/*
 * Connects to a local viewer, gathers what it sends into lines, and takes the first as the
 * password and later ones as commands. Once admitted, the viewer gets the lines the console holds
 * and then new ones as they are printed.
 */
#include "game/modules/consoles/ConsoleRemoting.h"

#include "game/application/Environment.h"

namespace game::modules {

namespace {

constexpr std::size_t LONGEST_LINE = 64 << 10;

}

ConsoleRemoting::ConsoleRemoting(Console& console, std::string password, int port)
    : console_(console), password_(std::move(password)), socket_(currentHost()) {
    if (password_.empty() || Environment::isMobile()) return;
    socket_.dataArrived.add({this, &ConsoleRemoting::onData});
    socket_.connect(HOST, port);
}

void ConsoleRemoting::onData() {
    socket_.readBytes(received_);
    // One read may bring half a line or several. The connection is checked at each turn because
    // admit() closes it on a wrong password, and the lines behind that must not run.
    for (std::size_t end; socket_.connected() && (end = received_.find('\n')) != received_.npos;) {
        const std::string line = StringUtil::trimRight(received_.substr(0, end));
        received_.erase(0, end + 1);
        admitted_ ? console_->execute(line) : admit(line);
    }
    if (received_.size() > LONGEST_LINE) socket_.close();
}

void ConsoleRemoting::admit(const std::string& password) {
    admitted_ = password == password_;
    if (!admitted_) {
        socket_.close();
        return console_->error("a remote viewer gave a wrong password");
    }
    // Old lines go out before the subscription, so the viewer gets them ahead of new ones.
    for (const Console::Line& line : console_->lines())
        mirror(line);
    console_->printed.add({this, &ConsoleRemoting::mirror});
}

void ConsoleRemoting::mirror(const Console::Line& line) {
    if (!socket_.connected()) return;
    socket_.writeBytes(line.text + "\n");
    socket_.flush();
}

}
