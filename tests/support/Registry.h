#pragma once

#include <string>
#include <vector>

namespace tests {

/// Compares the bases that each registered class describes with those that it really has; one line a difference.
std::vector<std::string> wronglyDescribedBases();

}
