/*
 * Holds premultiplied pixels and converts them to and from the formats around them: cairo surfaces
 * come in, textures go both ways, and PNG files go out. A texture is a 12-byte header of magic,
 * width and height, followed by the zlib-compressed pixels as they lie in memory. Blending and
 * clipping happen in draw, which cropped reuses. Only toPng divides the alpha out again.
 */
#include "bake/core/Image.h"

#include <stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace bake {

namespace {

constexpr std::string_view TEX_MAGIC = "GHTX";
constexpr std::size_t TEX_HEADER_SIZE = 12;
constexpr int TEX_COMPRESSION = 4;

// Least significant byte first: 258 becomes 2, 1, 0, 0.
void appendInt(std::string& bytes, int value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(value >> shift);
}

int readInt(std::string_view bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return static_cast<int>(value);
}

Pixel straightened(Pixel pixel) {
    if (pixel.a == 0) return {};
    const auto divide = [&](int colour) {
        // Adding half the divisor rounds to the nearest value: colour 64 at alpha 128 gives (16320
        // + 64) / 128 = 128.
        return static_cast<std::uint8_t>(std::min(255, (colour * 255 + pixel.a / 2) / pixel.a));
    };
    return {divide(pixel.r), divide(pixel.g), divide(pixel.b), pixel.a};
}

// Premultiplied colours and alpha follow one formula. A fully transparent pixel on top leaves the
// one below unchanged, and over a transparent one the top comes out exact.
Pixel over(Pixel top, Pixel bottom) {
    const auto mix = [&](int above, int below) {
        return static_cast<std::uint8_t>(std::min(255, above + (below * (255 - top.a) + 127) / 255));
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)};
}

}

Image::Image(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Image Image::fromCairo(const unsigned char* data, int width, int height, int stride) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // cairo packs a pixel into one native-endian integer, so shifts find the channels on
            // any machine: 0x80402010 has red 64, green 32, blue 16 and alpha 128.
            std::uint32_t argb;
            std::memcpy(&argb, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, sizeof argb);
            const auto byte = [&](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
            image.at(x, y) = {byte(16), byte(8), byte(0), byte(24)};
        }
    }
    return image;
}

Image Image::fromTex(std::string_view bytes) {
    if (bytes.size() < TEX_HEADER_SIZE || !bytes.starts_with(TEX_MAGIC)) throw std::runtime_error("not a texture");
    Image image(readInt(bytes.substr(4)), readInt(bytes.substr(8)));
    bytes.remove_prefix(TEX_HEADER_SIZE);
    uLongf size = image.bytes().size();
    if (uncompress(reinterpret_cast<Bytef*>(image.pixels_.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                   bytes.size()) != Z_OK)
        throw std::runtime_error("damaged texture");
    return image;
}

std::string_view Image::bytes() const {
    return {reinterpret_cast<const char*>(pixels_.data()), pixels_.size() * sizeof(Pixel)};
}

Box Image::contentBounds() const {
    // right stays -1 if every pixel is transparent, which gives the empty box.
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? Box{} : Box{left, top, right - left + 1, bottom - top + 1};
}

Image Image::cropped(const Box& box) const {
    Image result(box.width, box.height);
    // Negative offsets bring the box's corner to (0, 0); parts of the box outside this image stay
    // transparent.
    result.draw(*this, -box.x, -box.y);
    return result;
}

void Image::draw(const Image& source, int x, int y) {
    // A source 10 wide at x = -4 fills columns 0 to 5 from its own columns 4 to 9, if this image
    // is wide enough.
    for (int row = std::max(0, y); row < std::min(height_, y + source.height_); ++row) {
        for (int column = std::max(0, x); column < std::min(width_, x + source.width_); ++column)
            at(column, row) = over(source.at(column - x, row - y), at(column, row));
    }
}

std::string Image::toTex() const {
    std::string file(TEX_MAGIC);
    appendInt(file, width_);
    appendInt(file, height_);
    // Room for the worst case comes first, and is then cut to the size that compress2 reports.
    uLongf size = compressBound(bytes().size());
    file.resize(TEX_HEADER_SIZE + size);
    if (compress2(reinterpret_cast<Bytef*>(file.data() + TEX_HEADER_SIZE), &size,
                  reinterpret_cast<const Bytef*>(pixels_.data()), bytes().size(), TEX_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot compress a texture");
    file.resize(TEX_HEADER_SIZE + size);
    return file;
}

std::string Image::toPng() const {
    // PNG stores colours that are not multiplied by alpha.
    std::vector<Pixel> straight(pixels_.size());
    std::transform(pixels_.begin(), pixels_.end(), straight.begin(), straightened);
    std::string file;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &file, width_, height_, 4, straight.data(), width_ * 4))
        throw std::runtime_error("cannot encode a PNG");
    return file;
}

}
