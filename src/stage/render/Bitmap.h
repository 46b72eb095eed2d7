#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stage::render {

/// A pixel whose colour is already multiplied by its alpha.
struct Pixel {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;

    friend bool operator==(const Pixel&, const Pixel&) = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

/// Pixels in memory, top row first. Safe to make on a worker thread.
class Bitmap {
public:
    /// `measure` needs no more of a file than this.
    static constexpr size_t HEADER_BYTES = 24;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Whether the bytes begin a PNG or a ".tex" file.
    static bool isPicture(std::string_view bytes);

    /// Both throw when the file is damaged.
    static PixelSize measure(std::string_view header);
    static Bitmap decode(std::string_view file);

    std::string encodePng() const;

    /// Half as wide and high, each pixel the mean of four.
    Bitmap halved() const;

    PixelSize size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    bool isEmpty() const { return pixels_.empty(); }

    Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }
    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }

private:
    size_t index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(size_.width) + static_cast<size_t>(x);
    }

    PixelSize size_;
    std::vector<Pixel> pixels_;
};

}
