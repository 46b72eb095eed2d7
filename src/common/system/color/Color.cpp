/*
 * The colour arithmetic is written as formulas on single channels, which `perChannel` applies to
 * red, green and blue before it packs the three results with no alpha.
 */
#include "common/system/color/Color.h"

#include "base/Numbers.h"
#include "common/system/text/StringUtil.h"

#include <algorithm>

namespace common::system::color {

using Packed = Color::Packed;

namespace {

/// Makes each of red, green and blue from that channel of the two colours.
template <class Blend>
Packed perChannel(Packed first, Packed second, Blend blend) {
    const auto channel = [&](Packed (*of)(Packed)) { return toUint(blend(double(of(first)), double(of(second)))); };
    // `rgbToHex` does not mask, so a blend has to stay within 0 to 255: a green of 256 would flip
    // the lowest bit of red.
    return Color::rgbToHex(channel(Color::red), channel(Color::green), channel(Color::blue));
}

}

std::string Rgb::toString() const {
    return formatString("[rgb(red:{0}, green:{1}, blue:{2})]", toHex(red), toHex(green), toHex(blue));
}

std::string Rgba::toString() const {
    return formatString("[rgba(red:{0}, green:{1}, blue:{2}, alpha:{3})]", toHex(red), toHex(green), toHex(blue),
                        toHex(alpha));
}

std::string Color::toString() const {
    return toHex(color);
}

Packed Color::interpolateColorsRgb(Packed color1, Packed color2, double amount) {
    return perChannel(color1, color2, [&](double a, double b) { return a * (1 - amount) + b * amount; });
}

Packed Color::interpolateColorsRgba(Packed color1, Packed color2, double amount) {
    // For an `amount` from 0 to 1 the blend leaves the top byte 0, so the XOR sets it to 255.
    return 0xFF000000 ^ interpolateColorsRgb(color1, color2, amount);
}

Packed Color::rgbMultiply(Packed rgb1, Packed rgb2) {
    return perChannel(rgb1, rgb2, [](double a, double b) { return a * b / 255; });
}

Packed Color::rgbLinearBrightness(Packed rgb, double brite) {
    return perChannel(rgb, 0, [&](double channel, double) { return std::clamp(channel + brite, 0.0, 255.0); });
}

Packed Color::rgbScaleBrightness(Packed rgb, double brite) {
    if (brite == 0) return rgb;
    return perChannel(rgb, 0, [&](double channel, double) {
        // A channel of 100 becomes 100 * 50 / 100 = 50 at -50, and 100 + 155 * 20 / 100 = 131 at
        // 20.
        return brite < 0 ? channel * (100 + brite) / 100 : std::min(channel + (255 - channel) * brite / 100, 255.0);
    });
}

}
