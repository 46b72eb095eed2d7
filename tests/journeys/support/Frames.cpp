/*
 * Compresses the text with zlib and puts the compressed length before it in four bytes, highest
 * first: 300 becomes 0, 0, 1, 44.
 */
#include "journeys/support/Frames.h"

#include <zlib.h>

namespace tests {

std::string frameOf(std::string_view json) {
    uLongf size = compressBound(json.size());
    std::string body(size, '\0');
    compress(reinterpret_cast<Bytef*>(body.data()), &size, reinterpret_cast<const Bytef*>(json.data()), json.size());
    return std::string{char(size >> 24), char(size >> 16), char(size >> 8), char(size)} + body.substr(0, size);
}

}
