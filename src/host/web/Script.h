#pragma once

#include <emscripten/val.h>
#include <string>
#include <string_view>

namespace host::web {

using Script = emscripten::val;

/// A Uint8Array over the bytes themselves. The script must copy what it keeps.
inline Script viewOf(std::string_view bytes) {
    return Script(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
}

/// Takes a string, as UTF-8, or the bytes of a Uint8Array.
inline std::string textOf(const Script& value) {
    return value.as<std::string>();
}

}
