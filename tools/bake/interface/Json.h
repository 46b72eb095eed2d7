#pragma once

#include <map>
#include <string>
#include <vector>

/// Just enough to write JSON: every value is kept as its text.
namespace bake::json {

using Members = std::map<std::string, std::string>;

std::string string(std::string_view text);
std::string array(const std::vector<std::string>& items);
std::string object(const Members& members);

}
