#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace common::system::color {

struct Rgb {
    std::uint32_t red = 0, green = 0, blue = 0;

    std::uint32_t color() const { return red << 16 ^ green << 8 ^ blue; }
    std::string toString() const;
};

struct Rgba {
    /// A signed channel is kept as its 32 bits.
    constexpr explicit Rgba(std::int32_t red = 0, std::int32_t green = 0, std::int32_t blue = 0, std::int32_t alpha = 0)
        : red(std::uint32_t(red)), green(std::uint32_t(green)), blue(std::uint32_t(blue)), alpha(std::uint32_t(alpha)) {
    }

    std::uint32_t red, green, blue, alpha;

    std::uint32_t color() const { return alpha << 24 ^ red << 16 ^ green << 8 ^ blue; }
    std::string toString() const;
};

/// A packed colour, 0xAARRGGBB, and the arithmetic on such colours.
struct Color {
    using Packed = std::uint32_t;

    Packed color = 0;

    std::string toString() const;

    static Packed rgb(Packed color) { return color & 0xFFFFFF; }
    static Packed alpha(Packed color) { return color >> 24; }
    static Packed red(Packed color) { return color >> 16 & 255; }
    static Packed green(Packed color) { return color >> 8 & 255; }
    static Packed blue(Packed color) { return color & 255; }

    static Packed rgbaToHex(std::int32_t red, std::int32_t green, std::int32_t blue, std::int32_t alpha) {
        return Rgba(red, green, blue, alpha).color();
    }
    static Packed rgbToHex(Packed red, Packed green, Packed blue) { return Rgb{red, green, blue}.color(); }
    static Rgba hexToRgba(Packed color) {
        return Rgba(std::int32_t(red(color)), std::int32_t(green(color)), std::int32_t(blue(color)),
                    std::int32_t(alpha(color)));
    }
    static Rgb hexToRgb(Packed color) { return {red(color), green(color), blue(color)}; }
    static std::vector<Packed> hexToVector(Packed color) { return {red(color), green(color), blue(color)}; }

    static Packed interpolateColorsRgb(Packed color1, Packed color2, double amount);
    /// Always opaque: the alphas of the two colours are not used.
    static Packed interpolateColorsRgba(Packed color1, Packed color2, double amount);
    static Packed invert(Packed color) { return 0xFFFFFF - color; }
    static Packed rgbMultiply(Packed rgb1, Packed rgb2);
    /// Adds `brite` to each channel.
    static Packed rgbLinearBrightness(Packed rgb, double brite);
    /// Moves `brite` per cent of the way to white or, below 0, to black.
    static Packed rgbScaleBrightness(Packed rgb, double brite);
};

}
