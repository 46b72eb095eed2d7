#pragma once

#include <map>
#include <string>

namespace game::modules {

/// The entries of a pack by name, which is only ever an asset's name.
using ResourcePack = std::map<std::string, std::string>;

/// Unpacks a zip file into at most `room` bytes, and takes what it unpacked from `room`. Throws when it is damaged or
/// unpacks to more, or when a name is empty or occurs twice.
ResourcePack openResourcePack(std::string_view zip, std::size_t& room);

}
