#include "base/Json.h"
#include "common/system/utils/ObjectUtils.h"
#include "game/modules/net/NetJsonParser.h"
#include "support/Measure.h"

#include <boost/json.hpp>
#include <zlib.h>

namespace {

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
    return seen == 0;
}
