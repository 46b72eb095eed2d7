#pragma once

#include "common/system/Class.h"

#include <string>
#include <vector>

namespace tests {

/// Every class that the running program has met, and all that their members lead to, but those whose description
/// is refused.
std::vector<const Class*> allClasses();

/// The errors of the classes whose descriptions are refused, one line a class.
std::vector<std::string> refusedDescriptions();

/// Compares the bases that each registered class describes with those that it really has; one line a difference.
std::vector<std::string> wronglyDescribedBases();

}
