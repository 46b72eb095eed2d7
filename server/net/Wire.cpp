/*
 * Compresses a text straight into the buffer that becomes the frame, with room kept in front for
 * the header.
 */
#include "server/net/Wire.h"

#include <zlib.h>

#include <stdexcept>

namespace server {

std::string frameOf(std::string_view json) {
    constexpr std::size_t HEADER = 4;
    uLongf length = compressBound(json.size());
    std::string frame(HEADER + length, '\0');
    if (compress2(reinterpret_cast<Bytef*>(frame.data() + HEADER), &length, reinterpret_cast<const Bytef*>(json.data()),
                  json.size(), Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("a frame cannot be compressed");

    // compress2 has lowered length to the true size, and the header counts only that: 300 gives
    // the bytes 0, 0, 1, 44.
    frame.resize(HEADER + length);
    for (std::size_t index = 0; index < HEADER; ++index)
        frame[index] = static_cast<char>(length >> (8 * (HEADER - 1 - index)));
    return frame;
}

}
