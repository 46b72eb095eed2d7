/*
 * Decodes two kinds of picture file into premultiplied pixels, and encodes them as PNG with the
 * alpha divided out again. Decoding takes the size from the header and checks it before it makes
 * room for the pixels. The pixel data must then fill exactly that size, or an `Error` is thrown.
 */
#include "stage/render/Bitmap.h"

#include "base/Errors.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace stage::render {
namespace {

constexpr std::string_view PNG_MAGIC = "\x89PNG";
constexpr std::string_view TEX_MAGIC = "GHTX";
constexpr size_t TEX_HEADER_BYTES = 12;
constexpr uint32_t LONGEST_SIDE = 16384;
constexpr int CHANNELS = 4;

// The bytes 0, 0, 1, 2 give 258 when read big-endian. The cast matters where `char` is signed: a
// byte above 127 would otherwise set all the higher bits.
uint32_t readWord(std::string_view bytes, size_t offset, bool bigEndian) {
    if (bytes.size() < offset + 4) throw Error("the picture is cut short");
    uint32_t word = 0;
    for (size_t i = 0; i < 4; ++i)
        word = word << 8 | static_cast<uint8_t>(bytes[offset + (bigEndian ? i : 3 - i)]);
    return word;
}

void inflateTex(std::string_view file, Bitmap& bitmap) {
    // At most 16384 * 16384 * 4 = 2^30, which fits even a 32-bit `uLong`.
    const uLong expected = static_cast<uLong>(bitmap.width()) * static_cast<uLong>(bitmap.height()) * CHANNELS;
    // Goes in as the room there is and comes out as the bytes written. Too long a stream makes
    // `uncompress` fail; too short a one shows only in this count.
    uLongf written = expected;
    // `measure` has already read the height from bytes 8 to 11, so the file is at least as long as
    // the header.
    const std::string_view stream = file.substr(TEX_HEADER_BYTES);
    const int result = uncompress(reinterpret_cast<Bytef*>(bitmap.data()), &written,
                                  reinterpret_cast<const Bytef*>(stream.data()), stream.size());
    if (result != Z_OK || written != expected) throw Error("the picture's pixels are damaged");
}

void readPng(std::string_view file, Bitmap& bitmap) {
    PixelSize size;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> straight(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()), &size.width,
                              &size.height, nullptr, CHANNELS),
        stbi_image_free);
    // The loop below counts by the decoder's size but writes into the bitmap, so a difference
    // would run past its end.
    if (!straight || size != bitmap.size()) throw Error("the picture's pixels are damaged");

    const stbi_uc* from = straight.get();
    for (Pixel *to = bitmap.data(), *end = to + size.width * size.height; to != end; ++to, from += CHANNELS) {
        const auto premultiplied = [from](int channel) {
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. At
            // alpha 255 a channel stays as it is.
            return static_cast<uint8_t>((from[channel] * from[3] + 127) / 255);
        };
        *to = {premultiplied(0), premultiplied(1), premultiplied(2), from[3]};
    }
}

}

// `size_` must be declared before `pixels_`, because `index(0, height)` reads the width to count
// the pixels.
Bitmap::Bitmap(int width, int height, Pixel fill) : size_{width, height}, pixels_(index(0, height), fill) {}

bool Bitmap::isPicture(std::string_view bytes) {
    return bytes.starts_with(PNG_MAGIC) || bytes.starts_with(TEX_MAGIC);
}

PixelSize Bitmap::measure(std::string_view header) {
    if (!isPicture(header)) throw Error("not a picture");
    const bool png = header.starts_with(PNG_MAGIC);
    const uint32_t width = readWord(header, png ? 16 : 4, png);
    // A PNG's height ends at byte 24, which is why `HEADER_BYTES` is 24.
    const uint32_t height = readWord(header, png ? 20 : 8, png);
    if (width == 0 || height == 0 || width > LONGEST_SIDE || height > LONGEST_SIDE) {
        throw Error("the picture's size is impossible");
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

Bitmap Bitmap::decode(std::string_view file) {
    const PixelSize size = measure(file);
    Bitmap bitmap(size.width, size.height);
    (file.starts_with(PNG_MAGIC) ? readPng : inflateTex)(file, bitmap);
    return bitmap;
}

std::string Bitmap::encodePng() const {
    std::vector<Pixel> straight = pixels_;
    for (Pixel& pixel : straight) {
        // Alpha 0 would divide by zero, and at 255 there is nothing to undo.
        if (pixel.alpha == 0 || pixel.alpha == 255) continue;
        // Rounding costs a little: 200 at alpha 128 was stored as 100 and comes back as 199. The
        // minimum catches a colour above its alpha, which would exceed 255.
        for (uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue}) {
            *channel = static_cast<uint8_t>(std::min(255, *channel * 255 / pixel.alpha));
        }
    }
    std::string file;
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), static_cast<size_t>(count));
    };
    stbi_write_png_to_func(append, &file, width(), height(), CHANNELS, straight.data(), width() * CHANNELS);
    return file;
}

// An odd last row or column is dropped, so a width of 5 gives 2. The clamped neighbours matter for
// a side of 1, which stays 1 and is averaged with itself.
Bitmap Bitmap::halved() const {
    Bitmap half(std::max(1, width() / 2), std::max(1, height() / 2));
    for (int y = 0; y < half.height(); ++y) {
        const Pixel* upper = &at(0, 2 * y);
        const Pixel* lower = &at(0, std::min(2 * y + 1, height() - 1));
        for (int x = 0; x < half.width(); ++x) {
            const int left = 2 * x, right = std::min(left + 1, width() - 1);
            const auto mean = [&](uint8_t Pixel::*channel) {
                return static_cast<uint8_t>(
                    (upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel + 2) /
                    4);
            };
            half.at(x, y) = {mean(&Pixel::red), mean(&Pixel::green), mean(&Pixel::blue), mean(&Pixel::alpha)};
        }
    }
    return half;
}

}
