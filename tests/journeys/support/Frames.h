#pragma once

#include <string>
#include <string_view>

namespace tests {

/// One frame of the protocol, holding that text.
std::string frameOf(std::string_view json);

}
