#pragma once

#include <functional>
#include <string_view>

namespace bench {

/// Processor seconds that one call takes: the best of a few repetitions, so that other work on the machine counts
/// little.
double secondsOf(const std::function<void()>& work);

/// How often one call asks for memory.
std::size_t allocationsOf(const std::function<void()>& work);

/// A running client logs every packet and every sound.
void showOnlyWarnings();

void report(std::string_view name, double value);

}
