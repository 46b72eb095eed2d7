// Most of what comes from outside is JSON, and changing its bytes blindly seldom gets past the parser. So an input
// that is JSON is mostly changed as a tree.

#include "base/Errors.h"
#include "base/Json.h"

#include <algorithm>
#include <random>

// Comes from libFuzzer's runtime and changes the bytes in place without knowing their format.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t room);

namespace {

constexpr int BYTEWISE_ONE_IN = 8;

const Value& awkwardValues() {
    static const Value values = parseJson(R"([null, true, false, 0, 1, -1, 2, 3, 4, 8, 50, 0.5, -0.001, 1000, 100000,
        2147483647, -2147483648, 4294967296, 1e18, 1e308, -1e308, "", " ", "0", "NaN", "Infinity", "{0}", "<b>", "\n",
        "\ud83d\ude00", "\u0000", [], [null], [[]], [{}], [0, 0], {}])");
    return values;
}

// Changes one place in a JSON tree. All its choices come from the seed, so the same seed and input
// give the same result.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    // The count must not be 0, as the remainder would be undefined; callers check for empty
    // containers first.
    size_t below(size_t count) { return random_() % count; }

    // Walks down one random path. Each level has a chance of one in twelve to be replaced whole,
    // and a value of size 0 always is, which ends the walk.
    Value changed(const Value& value) {
        if (value.size() == 0 || below(12) == 0) return replaced(value);
        const size_t at = below(value.size());
        if (value.isArray()) return changedList(value.elements(), at);

        // The copy is edited while key and entry refer to the original, so erasing cannot
        // invalidate them.
        Value map = value;
        const auto& [key, entry] = value.entries()[at];
        if (below(12) == 0)
            map.erase(key);
        else
            map.set(key, changed(entry));
        return map;
    }

private:
    // Three draws in ten remove, repeat or swap an element, possibly with itself; the other seven
    // go deeper.
    Value changedList(Value::Array elements, size_t at) {
        switch (below(10)) {
        case 0: elements.erase(elements.begin() + std::ptrdiff_t(at)); break;
        case 1: elements.push_back(Value(elements[at])); break;
        case 2: std::swap(elements[at], elements[below(elements.size())]); break;
        default: elements[at] = changed(elements[at]);
        }
        return Value::array(elements);
    }

    Value replaced(const Value& value) {
        // A quarter of the numbers move by -3 to 3, so 10 gives 7 to 13; a quarter become 0 to 69;
        // the rest fall through to the awkward values.
        if (value.isNumber() && below(2)) return below(2) ? value.toNumber() + double(below(7)) - 3 : double(below(70));
        if (value.isText() && below(3) == 0) return std::string(value.text()) + std::string(below(300), 'W');
        return awkwardValues()[below(awkwardValues().size())];
    }

    std::mt19937 random_;
};

}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t room, unsigned seed) {
    Mutator mutator(seed);
    try {
        if (mutator.below(BYTEWISE_ONE_IN) != 0) {
            const std::string text = toJson(mutator.changed(parseJson({reinterpret_cast<const char*>(data), size})));
            // A longer text would overrun the buffer. The data is still untouched here, so the
            // bytewise change can take over.
            if (text.size() <= room) return size_t(std::copy(text.begin(), text.end(), data) - data);
        }
    } catch (const SyntaxError&) {
    }
    return LLVMFuzzerMutate(data, size, room);
}
