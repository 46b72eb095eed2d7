// What the server sends, from the link to the packet handlers and the screens of a running client.

#include "game/modules/net/NetJsonParser.h"
#include "support/Target.h"
#include "support/Victim.h"

void fuzz(std::string_view input) {
    tests::Victim& victim = tests::Victim::next(1000);
    if (input.starts_with('{')) {
        victim.receiveFrame(input);
    } else {
        // Bytes that end inside a frame would swallow the next inputs, so only the whole frames go into the link.
        auto& parser = victim.get<game::INetParser>();
        while (const std::size_t size = parser.unparse(input).bytes) {
            victim.receiveBytes(input.substr(0, size));
            input.remove_prefix(size);
        }
    }
    victim.play(0.2);
}
