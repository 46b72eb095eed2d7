// The local server program among a crowd on loopback: clients that never read, one that asks for many replays at
// once while another plays, and many at once asking for what the screens show.

#include "base/Errors.h"
#include "support/Measure.h"
#include "support/ScratchFolder.h"

#include <arpa/inet.h>
#include <boost/json.hpp>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <set>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int SILENT_CLIENTS = 100;
constexpr int CROWD = 200;
constexpr auto SILENT_RUN = 4s, BURST_RUN = 6s, CROWD_RUN = 4s;
constexpr std::size_t BURST_BYTES = 4096;
constexpr int ARENAS_ASKED = 10;

/// The real server, on a free port and a save of its own.
class Program {
public:
    // Starts the program in a child process with its standard output on a pipe. Port 0 lets the
    // system choose, and the line the server prints tells which port it got.
    Program() {
        int ends[2];
        // Both ends close by themselves on exec, but the copy that dup2 makes on standard output
        // stays open.
        if (pipe2(ends, O_CLOEXEC) != 0) throw Error("no pipe");
        id_ = fork();
        if (id_ == 0) {
            dup2(ends[1], STDOUT_FILENO);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            execl(GULLHAVEN_SERVER_PROGRAM, GULLHAVEN_SERVER_PROGRAM, "--port", "0", "--data-dir", data_.path().c_str(),
                  "--veteran", nullptr);
            // Reached only if exec fails. It leaves without the parent's exit handlers, and the
            // closed pipe then makes the parent's fscanf fail.
            _exit(EXIT_FAILURE);
        }
        // While the parent held this end, a child that died early would never show as end of file,
        // and the read below would hang.
        close(ends[1]);
        FILE* output = fdopen(ends[0], "r");
        const bool listening = fscanf(output, "Listening on 127.0.0.1:%d", &port) == 1;
        fclose(output);
        if (!listening) throw Error("the server did not start");
    }
    Program(const Program&) = delete;

    ~Program() {
        // The wait makes sure that the process is gone before data_, its save folder, is
        // destroyed.
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
    }

    /// `field` is a line of the kernel's report on the process, such as "VmHWM:".
    double megabytes(std::string_view field) const {
        // Reads the child's figures, not this process's, so the clients' own buffers do not count.
        std::ifstream status("/proc/" + std::to_string(id_) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
        throw Error("no " + std::string(field) + " for the server");
    }

    int port = 0;

private:
    tests::ScratchFolder data_;
    pid_t id_ = 0;
};

struct Packet {
    std::string name;
    std::string payload; ///< As JSON.
};

/// A client on a socket of its own that never blocks: `pump` writes what the socket takes and reads what has come.
class Link {
public:
    explicit Link(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const int on = 1;
        // Small requests leave at once; otherwise the kernel could hold them back for an
        // acknowledgement, and that would be in the measured times.
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw Error("cannot connect");
        // Set only after connecting, so that connect itself still waits for its result.
        fcntl(socket_, F_SETFL, O_NONBLOCK);
    }
    Link(const Link&) = delete;
    ~Link() { close(socket_); }

    // Only queues the request; pump() does the writing. A request is a JSON object with one key,
    // ended by a zero byte, while answers come compressed behind a length.
    void send(std::string_view name, std::string_view fields = "{}") {
        out_ += "{\"" + std::string(name) + "\":" + std::string(fields) + "}";
        out_ += '\0';
    }

    std::size_t unsent() const { return out_.size(); }
    int socket() const { return socket_; }

    /// False once the server has closed the connection.
    bool pump(bool reading = true) {
        if (!out_.empty()) {
            const ssize_t sent = ::send(socket_, out_.data(), out_.size(), MSG_NOSIGNAL);
            // The socket may take only a part; the rest stays in front of the queue for the next
            // call.
            if (sent > 0) out_.erase(0, sent);
            if (sent < 0 && errno != EAGAIN) return false;
        }
        // Reads until the socket is empty. With `reading` false nothing is taken, so the kernel's
        // buffers fill up and the answers pile up on the server's side.
        for (char chunk[1 << 16]; reading;) {
            const ssize_t size = recv(socket_, chunk, sizeof chunk, 0);
            if (size == 0 || (size < 0 && errno != EAGAIN)) return false;
            if (size < 0) break;
            in_.append(chunk, size);
        }
        return true;
    }

    /// The packets that have come whole.
    std::vector<Packet> packets() {
        std::vector<Packet> packets;
        std::string_view rest = in_;
        // Each frame is a length of four bytes, high byte first, then that many compressed bytes.
        // The step after each round skips the frame just read. If 21 bytes hold a frame of 10 and
        // the start of another, 14 are used and 7 stay in in_ for the next call.
        for (std::uint32_t length = 0; rest.size() >= sizeof length; rest.remove_prefix(sizeof length + length)) {
            std::memcpy(&length, rest.data(), sizeof length);
            length = ntohl(length);
            if (rest.size() < sizeof length + length) break;
            const std::string json = inflated(rest.substr(sizeof length, length));
            // The one key of the frame, and its value.
            const std::size_t nameEnd = json.find('"', 2);
            // Cut by position instead of parsed: in {"shop":{"a":1}} the name ends at 6, so the
            // name is the 4 characters from 2, and the payload the 16 - 6 - 3 = 7 from 8.
            packets.push_back({json.substr(2, nameEnd - 2), json.substr(nameEnd + 2, json.size() - nameEnd - 3)});
        }
        in_.erase(0, in_.size() - rest.size());
        return packets;
    }

    /// Throws away what has come, unread.
    void forget() { in_.clear(); }

    /// Waits for a packet of that name; its payload.
    std::string await(std::string_view name) {
        // The short poll lets pump() run again even when nothing comes, so a request still queued
        // gets out. Packets of other names are dropped, as are those that follow the wanted one in
        // the same batch, so a later await() will not find them.
        for (const auto deadline = Clock::now() + 10s; Clock::now() < deadline;) {
            pollfd wanted{socket_, POLLIN, 0};
            ::poll(&wanted, 1, 10);
            if (!pump()) break;
            for (const Packet& packet : packets())
                if (packet.name == name) return packet.payload;
        }
        throw Error("no " + std::string(name) + " came");
    }

    void logIn(const std::string& device) {
        send("authByAndroid", boost::json::serialize(boost::json::object{{"deviceId", device}}));
        // The payload of the first answer goes back unchanged as the fields of the second request.
        send("userAuth", await("userAuthInfo"));
        await("userAuthState");
        send("initializeUserInfo");
        await("shopCards");
    }

private:
    static std::string inflated(std::string_view bytes) {
        // The frame does not tell its inflated size, so the buffer starts at 16 times the input
        // and grows fourfold until the text fits: 1000 bytes try 16000, then 64000.
        for (std::string text(bytes.size() * 16, '\0');; text.resize(text.size() * 4)) {
            uLongf size = text.size();
            const int status = uncompress(reinterpret_cast<Bytef*>(text.data()), &size,
                                          reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
            if (status == Z_OK) return text.substr(0, size);
            if (status != Z_BUF_ERROR) throw Error("a frame does not inflate");
        }
    }

    int socket_;
    std::string out_, in_;
};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<std::unique_ptr<Link>> loggedIn(const Program& program, int count, const std::string& prefix) {
    std::vector<std::unique_ptr<Link>> links;
    for (int client = 0; client < count; ++client) {
        links.push_back(std::make_unique<Link>(program.port));
        links.back()->logIn(prefix + std::to_string(client));
    }
    return links;
}

/// The server's peak memory while the clients keep asking for the tables and never read the answers.
double backlogMegabytes(const Program& program) {
    const auto silent = loggedIn(program, SILENT_CLIENTS, "silent ");
    for (const auto end = Clock::now() + SILENT_RUN; Clock::now() < end;) {
        for (const auto& link : silent) {
            // A request for baseInfo takes 16 bytes with its zero byte, so an empty queue is
            // filled with 256 of them.
            while (link->unsent() < BURST_BYTES)
                link->send("baseInfo");
            // The result is not looked at: a connection that the server closes does not end the
            // run.
            link->pump(false);
        }
        std::this_thread::sleep_for(10ms);
    }
    return program.megabytes("VmHWM:");
}

/// The longest that a player waits for the shop while another player asks for replay after replay.
double bystanderMilliseconds(const Program& program) {
    Link burster(program.port), bystander(program.port);
    burster.logIn("burster");
    bystander.logIn("bystander");
    // A set, so that a fight listed for several arenas is asked for once a turn.
    std::set<std::int64_t> fights;
    for (int arena = 0; arena < ARENAS_ASKED; ++arena) {
        burster.send("getTVBattles", "{\"arenaLevel\":" + std::to_string(arena) + "}");
        const boost::json::value shows = boost::json::parse(burster.await("TVBattles"));
        for (const auto& show : shows.at("combats").as_array())
            fights.insert(show.at("id").as_int64());
    }

    double longest = 0;
    auto next = fights.begin();
    for (const auto end = Clock::now() + BURST_RUN; Clock::now() < end;) {
        while (burster.unsent() < BURST_BYTES) {
            burster.send("getFight", "{\"id\":" + std::to_string(*next) + "}");
            if (++next == fights.end()) next = fights.begin();
        }
        // The burster's queue is topped up before the clock starts, and the bystander has one
        // request on the way at a time, so this times a single answer under load.
        const auto asked = Clock::now();
        bystander.send("updateShop");
        for (bool answered = false; !answered;) {
            if (!burster.pump() || !bystander.pump()) throw Error("the server closed a player's connection");
            // This may cut a frame in the middle, so packets() and await() cannot be used on this
            // link afterwards.
            burster.forget();
            for (const Packet& packet : bystander.packets())
                answered |= packet.name == "shop";
            std::array<pollfd, 2> sockets{{{burster.socket(), POLLIN, 0}, {bystander.socket(), POLLIN, 0}}};
            if (!answered) ::poll(sockets.data(), sockets.size(), 1);
        }
        longest = std::max(longest, millisecondsSince(asked));
    }
    return longest;
}

/// Each client keeps one request on the way, each for what a screen shows.
double requestsPerSecond(const Program& program) {
    const std::pair<std::string_view, std::string_view> REQUESTS[] = {
        {"updateShop", "shop"},         {"getShopCards", "shopCards"}, {"getFightLogs", "combatJournal"},
        {"versionHashes", "checkSums"}, {"getStats", "stats"},
    };
    const auto crowd = loggedIn(program, CROWD, "crowd ");
    std::vector<std::size_t> asked(crowd.size());
    const auto ask = [&](std::size_t client) {
        // Clients start at different requests and go round the list. Client 3 first asks for (3 +
        // 1) % 5 = 4, getStats, then for 0, updateShop.
        const auto& [name, answer] = REQUESTS[(client + ++asked[client]) % std::size(REQUESTS)];
        crowd[client]->send(name, name == "getStats" ? R"({"userId":2})" : "{}");
    };
    for (std::size_t client = 0; client < crowd.size(); ++client)
        ask(client);

    std::vector<pollfd> sockets;
    for (const auto& link : crowd)
        sockets.push_back({link->socket(), POLLIN, 0});
    long answered = 0;
    const auto start = Clock::now();
    while (Clock::now() < start + CROWD_RUN) {
        ::poll(sockets.data(), sockets.size(), 1);
        for (std::size_t client = 0; client < crowd.size(); ++client) {
            if (!crowd[client]->pump()) throw Error("the server closed a connection of the crowd");
            for (const Packet& packet : crowd[client]->packets()) {
                // asked[client] changes only in ask(), so this index still names the request on
                // the way. Other packets neither count nor set off a new request.
                if (packet.name != REQUESTS[(client + asked[client]) % std::size(REQUESTS)].second) continue;
                ++answered;
                ask(client);
            }
        }
    }
    // Divides by the time really spent, since the last round can run past the end.
    return answered / (millisecondsSince(start) / 1000);
}

}

int main() {
    // An ignored signal stays ignored through fork and exec, so the server also starts out
    // ignoring it, though the reading end of its output is closed once its port is known.
    std::signal(SIGPIPE, SIG_IGN);
    {
        // A server of its own, because a peak never comes down, and so that the backlog does not
        // weigh on the runs below.
        const Program program;
        bench::report("server.backlog_mb", backlogMegabytes(program));
    }
    const Program program;
    bench::report("server.bystander_ms", bystanderMilliseconds(program));
    bench::report("server.requests_per_second", requestsPerSecond(program));
}
