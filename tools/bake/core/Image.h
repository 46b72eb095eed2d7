#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Premultiplied: no colour exceeds `a`.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Box&) const = default;
};

/// Rows of premultiplied RGBA pixels, top first. A new image is transparent.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Copies the pixels of a cairo ARGB32 surface.
    static Image fromCairo(const unsigned char* data, int width, int height, int stride);
    static Image fromTex(std::string_view bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    std::string_view bytes() const;

    /// The smallest box around everything that is not transparent; empty for a blank image.
    Box contentBounds() const;
    Image cropped(const Box& box) const;

    /// Lays `source` over this image with its corner at (x, y); what falls outside is dropped.
    void draw(const Image& source, int x, int y);

    std::string toTex() const;
    std::string toPng() const;

    bool operator==(const Image&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}
