/*
 * Produces a repeatable sequence of numbers from a seed, with every draw going through next.
 * Adding, dropping or reordering a draw changes all the results after it.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace server {

/// SplitMix64. The standard distributions differ between libraries; a seed must mean the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// Both ends included.
    int between(int low, int high) { return low + static_cast<int>(below(static_cast<std::size_t>(high - low) + 1)); }

    // A chance of 0 never succeeds and one of 100 always does.
    bool percent(int chance) { return between(1, 100) <= chance; }

    template <class T>
    T pick(const std::vector<T>& items) {
        // On an empty list the index is 0 and `at` throws std::out_of_range.
        return items.at(below(items.size()));
    }

    // Fixes the last place first, choosing among all items not yet placed, the current one
    // included. A list of n items takes n - 1 draws.
    template <class T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t left = items.size(); left > 1; --left)
            std::swap(items[left - 1], items[below(left)]);
    }

private:
    std::size_t below(std::size_t count) { return count ? next() % count : 0; }

    std::uint64_t state_;
};

}
