#include "base/Json.h"
#include "common/system/utils/ObjectUtils.h"
#include "game/modules/net/NetJsonParser.h"
#include "support/Measure.h"
#include "support/Victim.h"

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <zlib.h>

namespace {

constexpr int HOSTILE_ROUNDS = 3;

/// Shaped like the commonest traffic: a step's batch of moves and attacks.
struct Spot : Object {
    static void describe(Describe<Spot>& type) { type.field("x", &Spot::x).field("y", &Spot::y); }
    double x, y;
};

struct Action : Object {
    static void describe(Describe<Action>& type) {
        type.field("actionType", &Action::actionType)
            .field("step", &Action::step)
            .field("actorId", &Action::actorId)
            .field("state", &Action::state)
            .field("coords", &Action::coords);
    }
    int actionType, step, actorId;
    std::string state;
    Ref<Spot> coords;
};

struct Batch : Object {
    static void describe(Describe<Batch>& type) { type.field("step", &Batch::step).field("actions", &Batch::actions); }
    int step;
    std::vector<Ref<Action>> actions;
};

std::string frameWith(int actions) {
    Value list = Value::array();
    for (int i = 0; i < actions; ++i)
        list.push(Value::map({{"actionType", i % 12},
                              {"step", 700 + actions},
                              {"actorId", 100 + i * 7},
                              {"state", i % 3 ? "move" : "attack"},
                              {"coords", Value::map({{"x", i * 137 % 1800}, {"y", i * 911 % 3200}})}}));
    const std::string json = toJson(Value::map({{"actions", Value::map({{"step", 700}, {"actions", list}})}}));
    uLongf size = compressBound(json.size());
    std::string body(size, '\0');
    compress(reinterpret_cast<Bytef*>(body.data()), &size, reinterpret_cast<const Bytef*>(json.data()), json.size());
    return std::string{char(size >> 24), char(size >> 16), char(size >> 8), char(size)} + body.substr(0, size);
}

/// The bytes of each case of the fuzz target that plays a server, in the order of their names.
std::vector<std::string> hostileCases() {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(GULLHAVEN_FRAME_CASES))
        paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> cases;
    for (const std::filesystem::path& path : paths) {
        std::ifstream file(path, std::ios::binary);
        cases.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return cases;
}

double residentMegabytes() {
    std::ifstream status("/proc/self/statm");
    double pages = 0, resident = 0;
    status >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// For each case, the slowest frame of the client, each frame of the case arriving in a frame of its own; at its
/// best of a few rounds, so that other work on the machine counts little.
std::vector<double> slowestFrames(const std::vector<std::string>& cases) {
    std::vector<double> slowest(cases.size(), std::numeric_limits<double>::infinity());
    for (int round = 0; round < HOSTILE_ROUNDS; ++round)
        for (std::size_t i = 0; i < cases.size(); ++i) {
            tests::Victim& victim = tests::Victim::next(std::numeric_limits<int>::max());
            double roundSlowest = 0;
            for (const std::string& frame : victim.framesOf(cases[i])) {
                victim.receiveBytes(frame);
                roundSlowest = std::max(roundSlowest, victim.play(0.1));
            }
            slowest[i] = std::min(slowest[i], std::max(roundSlowest, victim.play(0.1)));
        }
    return slowest;
}

/// A running client takes every case, frame by frame; a first round shows it every screen that they
/// lead to. Then its memory is weighed before more rounds, and after them and a frame as a server sends it.
void reportHostileFrames() {
    bench::showOnlyWarnings();
    const std::vector<std::string> cases = hostileCases();
    slowestFrames(cases);
    const double before = residentMegabytes();
    const std::vector<double> slowest = slowestFrames(cases);
    tests::Victim& victim = tests::Victim::next(std::numeric_limits<int>::max());
    victim.receiveFrame(R"({"rating":{"quantity":300}})");
    victim.play(1);
    bench::report("net.hostile_frame_ms", *std::max_element(slowest.begin(), slowest.end()));
    bench::report("net.hostile_memory_percent", 100 * (residentMegabytes() - before) / before);
}

}

int main() {
    const std::string frames[] = {frameWith(2), frameWith(10), frameWith(40), frameWith(200)};
    game::NetJsonParser parser;
    std::string text(64 << 10, '\0');
    std::size_t seen = 0;

    const double toRecords = bench::secondsOf([&] {
        for (const std::string& frame : frames) {
            const Value packets = parser.unparse(frame).result;
            seen += common::system::utils::ObjectUtils::toType<Ref<Batch>>(packets["actions"])->actions.size();
        }
    });
    const double librariesAlone = bench::secondsOf([&] {
        for (const std::string& frame : frames) {
            uLongf size = text.size();
            uncompress(reinterpret_cast<Bytef*>(text.data()), &size, reinterpret_cast<const Bytef*>(frame.data()) + 4,
                       frame.size() - 4);
            seen += boost::json::parse({text.data(), size}).as_object().size();
        }
    });
    bench::report("net.decode_ratio", toRecords / librariesAlone);
    reportHostileFrames();
    return seen == 0;
}
