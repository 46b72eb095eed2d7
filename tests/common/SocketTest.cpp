#include "common/system/net/Socket.h"
#include "common/system/keyboard/KeyboardMap.h"
#include "support/LoopbackPeer.h"
#include "support/Printers.h"
#include "support/TestHost.h"

using namespace std::string_literals;

namespace {

struct Socket : Test {
    Socket() {
        socket.opened.add({&socket, [&] { heard += "open "; }});
        socket.closed.add({&socket, [&] { heard += "close "; }});
        socket.ioError.add({&socket, [&](int, const std::string& text) { heard += text + " "; }});
        socket.dataArrived.add({&socket, [&] { socket.readBytes(heard); }});
    }

    bool hears(const std::string& all) {
        return host.playUntil([&] { return heard.size() >= all.size(); }) && heard == all;
    }

    tests::TestHost host;
    tests::LoopbackPeer peer;
    common::system::net::Socket socket{host};
    std::string heard;
};

TEST_F(Socket, ReportsOnlyWhatThePeerDoesAndNeverInsideACall) {
    socket.connect("localhost", peer.port());
    EXPECT_THROW(socket.writeBytes("early"), IllegalOperationError);
    ASSERT_TRUE(hears("open ")) << heard;
    socket.reconnect();
    EXPECT_EQ(heard, "open ");
    ASSERT_TRUE(hears("open open ")) << heard;

    socket.writeBytes("ahoy");
    socket.flush();
    EXPECT_EQ(peer.receive(), "ahoy");
    peer.send("last words ");
    peer.hangUp();
    EXPECT_TRUE(hears("open open last words close ")) << heard;
    EXPECT_FALSE(socket.connected());
}

TEST_F(Socket, DisposalClosesAnOpenLinkAndLetsAConnectUnderWayGoOn) {
    socket.connect("127.0.0.1", peer.port());
    socket.dispose();
    ASSERT_TRUE(hears("open ")) << heard;
    socket.dispose();
    EXPECT_FALSE(socket.connected());
    EXPECT_THROW(socket.writeBytes("late"), IllegalOperationError);
    socket.reconnect();
    EXPECT_TRUE(hears("open open ")) << "it may be connected again";
    EXPECT_EQ(peer.connections(), 2);
}

TEST_F(Socket, OneMadeWithAHostConnectsAtOnce) {
    common::system::net::Socket direct(host, "127.0.0.1", peer.port());
    EXPECT_EQ(direct.host(), "127.0.0.1");
    EXPECT_EQ(direct.port(), peer.port());
    EXPECT_TRUE(host.playUntil([&] { return direct.connected(); }));
    EXPECT_EQ(peer.connections(), 1);
    direct.dispose();
}

TEST_F(Socket, AFailedConnectIsAnError) {
    peer.stopListening();
    socket.connect("127.0.0.1", peer.port());
    EXPECT_TRUE(hears("Connection refused ")) << heard;
    socket.connect("127.0.0.1", 0);
    EXPECT_TRUE(hears("Connection refused invalid port 0 ")) << heard;
}

TEST_F(Socket, KeepsWhatThePeerCannotTakeYet) {
    socket.connect("127.0.0.1", peer.port());
    ASSERT_TRUE(hears("open "));
    const std::size_t size = 16 << 20;
    socket.writeBytes(std::string(size, 'x'));
    socket.flush();
    std::size_t arrived = 0;
    EXPECT_TRUE(host.playUntil([&] { return (arrived += peer.receive().size()) == size; }));
}

TEST_F(Socket, ThePolicyHandshakeIsHiddenFromListeners) {
    socket.processPolicy = true;
    socket.connect("127.0.0.1", peer.port());
    std::string asked;
    const auto asks = [&] { return host.playUntil([&] { return !(asked = peer.receive()).empty(); }); };
    ASSERT_TRUE(asks());
    EXPECT_EQ(asked, "<policy-file-request />\0"s);
    EXPECT_TRUE(socket.connected()) << "the hidden exchange is a connected link";
    socket.reconnect();
    EXPECT_FALSE(socket.connected());
    ASSERT_TRUE(asks()) << "a reconnect runs the handshake again";
    EXPECT_EQ(asked, "<policy-file-request />\0"s);
    peer.send("<policy>");
    host.step();
    peer.send("</policy>\0more"s);
    EXPECT_TRUE(hears("open ")) << heard;
    EXPECT_TRUE(socket.policyReceived());
    EXPECT_EQ(peer.connections(), 3);
}

TEST_F(Socket, TheRuntimesPolicyLoadLeavesTheAnswerUnreceived) {
    socket.loadPolicyFile = true;
    socket.connect("127.0.0.1", peer.port());
    ASSERT_TRUE(host.playUntil([&] { return !peer.receive().empty(); }));
    peer.send("<policy/>\0"s);
    EXPECT_TRUE(hears("open ")) << heard;
    EXPECT_FALSE(socket.policyReceived());
    EXPECT_EQ(peer.connections(), 2);
}

TEST(KeyboardMap, RoutesExactCombinationsAndLetLowKeyCodesShareTheDigitsEntries) {
    tests::TestHost host;
    common::system::keyboard::KeyboardMap keys(host.window().key);
    std::string heard;
    keys.map(int('R'), true).keyUp.add({&keys, [&] { heard += "code "; }});
    keys.map("r", true).keyUp.add({&keys, [&] { heard += "character "; }});
    keys.map("9").keyDown.add({&keys, [&] { heard += "nine "; }});
    host.pressKey('R', {}, 'r');
    host.pressKey('R', {.shift = true, .ctrl = true}, 'r');
    host.pressKey('R', {.ctrl = true}, 'r');
    EXPECT_EQ(heard, "character code ");

    heard.clear();
    EXPECT_EQ(&keys.map(host::key::TAB), &keys.map("9")) << "the key text of code 9 is that of the digit";
    host.pressKey(host::key::TAB);
    host.pressKey('9', {}, '9');
    host.pressKey('9', {.shift = true}, '(');
    EXPECT_EQ(heard, "nine nine ");

    for (const Value& refused : {Value(""), Value("ab"), Value(0), Value(nullptr)})
        EXPECT_ERROR(keys.map(refused), ArgumentError, "common.system.keyboard::KeyboardMap, argument error");

    heard.clear();
    keys.map(13, false, false, true).keyDown.add({&keys, [&] { heard += "shift-enter "; }});
    keys.map("a", true, true, true).keyUp.add({&keys, [&] { heard += "all-a "; }});
    host.pressKey(13);
    host.pressKey(13, {.shift = true});
    host.pressKey('A', {.shift = true, .ctrl = true}, 'a');
    host.pressKey('A', {.shift = true, .ctrl = true, .alt = true}, 'a');
    EXPECT_EQ(heard, "shift-enter all-a ");
    EXPECT_NO_THROW(keys.map("1"));
}

}
