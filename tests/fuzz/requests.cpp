// What a client sends to the local server. A JSON list is requests that two players send in turn; anything else goes
// into the socket as it is.

#include "server/Client.h"
#include "support/Target.h"

#include <fmt/format.h>

namespace {

using namespace server;

constexpr int INPUTS_A_WORLD = 500;

struct Stage : test::ServerTest {
    Stage() {
        options.veteran = true;
        options.keepRequests = false;
        // An error that the server merely logs ends the process, so the fuzzer keeps the input
        // that caused it.
        options.log = [](const std::string& line) {
            if (line.starts_with("error")) std::abort();
        };
    }

    // The fixture is built by hand and not run as a test, but this pure virtual has to exist for
    // that.
    void TestBody() override {}

    void send(std::size_t turn, std::string_view bytes) {
        // A reference to the slot, so that a client made in place of a closed one is kept for the
        // next turn.
        test::Client*& client = players[turn % players.size()];
        if (!client || client->closedByServer()) {
            if (client) client->disconnect();
            client = &player(fmt::format("device {}", turn % players.size()));
        }
        client->write(std::string(bytes) + '\0');
        pass(SECOND / 2);
        client->receive();
        const Account& account = server().world().account(client->id);
        if (account.gold < 0 || account.gems < 0) throw std::logic_error("a player is in debt");
    }

    std::array<test::Client*, 2> players{};
};

}

void fuzz(std::string_view input) {
    static auto& stage = *new std::optional<Stage>;
    static int inputs = 0;
    // Inputs 0, 500, 1000 and so on begin in a fresh world; the others meet what earlier ones
    // left.
    if (inputs++ % INPUTS_A_WORLD == 0) stage.emplace();

    boost::json::error_code ignored;
    const Json json = boost::json::parse(input, ignored);
    // Text that fails to parse gives a null value, which is no array, so it is sent raw.
    if (!json.is_array()) return stage->send(0, input);
    for (std::size_t turn = 0; turn < json.get_array().size(); ++turn)
        stage->send(turn, serialize(json.get_array()[turn]));
}
