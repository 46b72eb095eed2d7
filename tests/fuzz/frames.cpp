// What the server sends, from the link to the packet handlers and the screens of a running client.

#include "support/Target.h"
#include "support/Victim.h"

#include <cstdlib>
#include <iostream>

namespace {

constexpr int INPUTS_A_LIFE = 1000;
/// A frame that a server's bytes keep from ending sooner is a fault, however they keep it: libFuzzer's timeout also
/// counts the starts of new clients, which take longer.
constexpr double SLOWEST_FRAME_MS = 1000;

}

void prepare() {
    tests::Victim::next(INPUTS_A_LIFE);
}

void fuzz(std::string_view input) {
    tests::Victim& victim = tests::Victim::next(INPUTS_A_LIFE);
    victim.receiveInput(input);
    if (const double slowest = victim.play(0.2); slowest > SLOWEST_FRAME_MS) {
        std::cerr << "a frame of the client took " << slowest << " ms\n";
        std::abort();
    }
}
