/*
 * Runs a real server and a real client in one process and lets a fuzz target add bytes to what the
 * client receives. Slipped bytes wait in one string that the victim owns; the tapped link hands
 * them over at its next poll, after the server's own. Time moves only in play, which polls the
 * server and then steps the client.
 */
#include "support/Victim.h"

#include "game/modules/net/NetJsonParser.h"
#include "game/modules/net/ServerConnection.h"
#include "game/modules/preloaders/PreloaderManager.h"
#include "host/sdl/PosixNetwork.h"
#include "journeys/support/Frames.h"

#include <chrono>

namespace tests {
namespace {

constexpr double FRAME_MILLISECONDS = 100;

struct TappedLink final : host::Link {
    TappedLink(std::unique_ptr<Link> inner, std::string& extra) : link(std::move(inner)), slipped(extra) {}

    State poll(std::string& received) override {
        const State state = link->poll(received);
        // The exchange empties the shared string, so slipped bytes arrive once.
        received += std::exchange(slipped, {});
        return state;
    }

    void send(std::string_view bytes) override { link->send(bytes); }

    std::unique_ptr<Link> link;
    std::string& slipped;
};

// Done at the first poll, with its error already set, so nothing waits for a network.
struct FailedDownload final : host::Download {
    FailedDownload() { error = "there is no network"; }

    bool poll() override { return true; }
};

struct TappedNetwork final : host::Network {
    explicit TappedNetwork(std::string& extra) : slipped(extra) {}

    // The host name is ignored: whatever address the client asks for, it reaches this machine.
    std::unique_ptr<host::Link> connect(const std::string&, int port) override {
        return std::make_unique<TappedLink>(host::sdl::PosixNetwork().connect("127.0.0.1", port), slipped);
    }

    std::unique_ptr<host::Download> fetch(const std::string&, const std::optional<std::string>&) override {
        return std::make_unique<FailedDownload>();
    }

    std::string& slipped;
};

}

Victim& Victim::next(int inputsALife) {
    // Never destroyed: at the exit, the statics that a client needs are gone.
    static auto& victim = *new std::unique_ptr<Victim>;
    // The count rises before it is compared. A new victim stands at 0, so a life of 3 serves the
    // counts 0, 1 and 2, and the next call replaces it.
    if (!victim || ++victim->inputs_ >= inputsALife || victim->host_.exitCode() ||
        !victim->get<game::ISocketConnection>().connected()) {
        // The old client and server are gone before the new ones start.
        victim.reset();
        victim = std::make_unique<Victim>();
    }
    return *victim;
}

// Members are built in the order of their declaration: the client needs the server's port and the
// host, and the network refers to the slipped bytes.
Victim::Victim()
    : server_({.contentDir = GULLHAVEN_SERVER_CONTENT, .veteran = true}),
      host_({.contentFolder = GULLHAVEN_DATA_DIR,
             .network = [this] { return std::make_unique<TappedNetwork>(slipped_); }}),
      client_(host_, game::Settings::forLocalServer(server_.port())) {
    // The context is tested first, because get dereferences it.
    while (!client_.context() || get<game::PreloaderManager>().opened())
        play(0.1);
    play(2);
}

void Victim::receiveFrame(std::string_view json) {
    receiveBytes(frameOf(json));
}

std::vector<std::string> Victim::framesOf(std::string_view input) const {
    if (input.starts_with('{')) return {frameOf(input)};
    std::vector<std::string> frames;
    auto& parser = get<game::INetParser>();
    // A size of 0 means that no whole frame is left, and the remaining tail is dropped.
    while (const std::size_t size = parser.unparse(input).bytes) {
        frames.emplace_back(input.substr(0, size));
        input.remove_prefix(size);
    }
    return frames;
}

void Victim::receiveInput(std::string_view input) {
    for (const std::string& frame : framesOf(input))
        receiveBytes(frame);
}

double Victim::play(double seconds) {
    std::chrono::steady_clock::duration slowest{};
    // Rounded to whole frames: 0.2 s gives two, and 0.04 s gives none and a result of 0.
    for (int left = toInt(std::round(seconds * 1000 / FRAME_MILLISECONDS)); left > 0; --left) {
        server_.poll();
        const auto begin = std::chrono::steady_clock::now();
        host_.step(FRAME_MILLISECONDS);
        slowest = std::max(slowest, std::chrono::steady_clock::now() - begin);
    }
    return std::chrono::duration<double, std::milli>(slowest).count();
}

}
