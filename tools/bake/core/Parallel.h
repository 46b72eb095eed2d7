#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` with every index below `count`, on as many cores as are idle. Calls may nest.
/// Every index is run even after a failure; then the exception of the lowest index is thrown.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}
