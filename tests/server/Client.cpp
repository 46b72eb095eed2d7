/*
 * Gives the tests a game client on a loopback socket and a fixture that owns the server. Both ends
 * share one thread: the server works only while a client calls its pump or the fixture polls it,
 * so nothing here may block waiting for an answer. Requests leave as JSON ended by a zero byte;
 * answers come as frames of a four-byte length in network order and deflated JSON. The server is
 * built on first use, after the test has set its options.
 */
#include "server/Client.h"

#include "server/core/Lists.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>

namespace server::test {

namespace {

std::string inflated(std::string_view bytes) {
    // The inflated size is not sent, so it is guessed and grown: 100 bytes try 800, then 3200, and
    // so on.
    for (std::string text(bytes.size() * 8, '\0');; text.resize(text.size() * 4)) {
        // Set anew each round, since uncompress overwrites it.
        uLongf size = text.size();
        const int status = uncompress(reinterpret_cast<Bytef*>(text.data()), &size,
                                      reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
        if (status == Z_OK) return text.substr(0, size);
        if (status != Z_BUF_ERROR) throw std::runtime_error("a frame does not inflate");
    }
}

}

std::vector<std::string> Packets::names() const {
    std::vector<std::string> names;
    for (const Packet& packet : *this)
        names.push_back(packet.name);
    return names;
}

bool Packets::has(std::string_view name) const {
    return contains(names(), name);
}

JsonObject Packets::operator[](std::string_view name) const {
    // Searches from the back, so the latest of several packets with one name wins.
    for (auto packet = rbegin(); packet != rend(); ++packet) {
        if (packet->name == name) return packet->payload;
    }
    throw std::runtime_error("no " + std::string(name) + " among " + ::testing::PrintToString(names()));
}

int numberAt(const Json& json, std::string_view pointer) {
    return json.at_pointer(pointer).to_number<int>();
}

Client::Client(int port, std::function<void()> pump)
    : pump_(std::move(pump)), socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    // The kernel completes the connection for a listening socket, so this works before the server
    // has accepted it.
    if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot connect");
}

void Client::write(std::string_view bytes) {
    while (!bytes.empty()) {
        // A blocking send would hang on a full socket, because the server that empties it runs in
        // pump_ below. Without MSG_NOSIGNAL a closed connection would raise SIGPIPE.
        const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0 && errno != EAGAIN) return;
        // On EAGAIN sent is -1 and nothing is removed.
        bytes.remove_prefix(std::max<ssize_t>(sent, 0));
        pump_();
    }
}

void Client::send(std::string_view name, const JsonObject& fields) {
    write(serialize(JsonObject{{name, fields}}) + '\0');
}

bool Client::readSome() {
    std::array<char, 1 << 16> chunk;
    const ssize_t size = recv(socket_, chunk.data(), chunk.size(), MSG_DONTWAIT);
    // Zero means that the server closed the connection; EAGAIN only that nothing is there yet.
    if (size == 0 || (size < 0 && errno != EAGAIN)) closed_ = true;
    if (size > 0) buffer_.append(chunk.data(), size);
    return size > 0;
}

Packets Client::receive() {
    // Alternates until a read finds nothing, as the server may need several polls to get
    // everything out.
    do
        pump_();
    while (readSome());

    Packets packets;
    std::string_view rest = buffer_;
    for (std::uint32_t length = 0; rest.size() >= sizeof length; rest.remove_prefix(sizeof length + length)) {
        std::memcpy(&length, rest.data(), sizeof length);
        length = ntohl(length);
        // An incomplete frame stays in the buffer, its length included, for the next call.
        if (rest.size() < sizeof length + length) break;
        const Json frame = boost::json::parse(inflated(rest.substr(sizeof length, length)));
        for (const auto& entry : frame.as_object())
            packets.push_back({entry.key(), entry.value().as_object()});
    }
    // The view points into buffer_, so the remainder is copied out before it is replaced.
    buffer_ = std::string(rest);
    return packets;
}

std::size_t Client::discard() {
    do
        pump_();
    while (readSome());
    return std::exchange(buffer_, {}).size();
}

// The result also holds whatever was pushed before the answer.
Packets Client::ask(std::string_view name, const JsonObject& fields) {
    send(name, fields);
    return receive();
}

Packets Client::logIn(const std::string& device) {
    credentials = ask("authByAndroid", {{"deviceId", device}})["userAuthInfo"];
    id = numberAt(credentials, "/userKey");
    EXPECT_EQ(ask("userAuth", credentials)["userAuthState"]["state"], 0);
    return ask("initializeUserInfo");
}

void Client::disconnect() {
    if (socket_ >= 0) close(std::exchange(socket_, -1));
}

ServerTest::ServerTest() {
    options.contentDir = GULLHAVEN_SERVER_CONTENT;
    options.keepRequests = true;
    // Read at each call, so a change of now takes effect at once.
    options.clock = [this] { return now; };
    options.log = [](const std::string& line) { EXPECT_FALSE(line.starts_with("error")) << line; };
}

ServerTest::~ServerTest() {
    // The server goes first, as it may still use the folder.
    server_.reset();
    if (!scratch_.empty()) remove_all(scratch_);
}

Server& ServerTest::server() {
    if (!server_) server_ = std::make_unique<Server>(options);
    return *server_;
}

const std::filesystem::path& ServerTest::scratch() {
    if (!scratch_.empty()) return scratch_;
    std::string pattern = std::filesystem::temp_directory_path() / "gullhaven-server-XXXXXX";
    // mkdtemp fills in the pattern in place and returns a pointer to it; the path keeps a copy.
    return scratch_ = mkdtemp(pattern.data());
}

Client& ServerTest::connect() {
    // Tests hold several of these references at once, so clients_ must not move its elements as it
    // grows.
    return clients_.emplace_back(server().port(), [this] { server().poll(); });
}

Client& ServerTest::player(const std::string& device) {
    Client& client = connect();
    client.logIn(device);
    return client;
}

void ServerTest::edit(Client& client, const std::function<void(Account&)>& change) {
    server().editAccount(client.id, change);
    // Drops what the edit pushed, so that it does not mix with later answers.
    client.receive();
}

void ServerTest::pass(Millis time) {
    now += time;
    // One poll, however long the time.
    server().poll();
}

std::string ServerTest::refusalOf(Client& client, std::string_view name, const JsonObject& fields) {
    client.ask(name, fields);
    return refusal();
}

const Rules& rules() {
    static const Rules shipped(GULLHAVEN_SERVER_CONTENT "/tables");
    return shipped;
}

const Card& card(std::string_view source) {
    // The source must exist in the tables.
    return rules().card(findBy(rules().cards, &Card::source, source)->id);
}

}
