#pragma once

#include <cstdint>
#include <string_view>

namespace stage::render {

/// Factors for the channels of whatever is drawn. A colour factor above 1 brightens.
struct Tint {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    static constexpr Tint of(uint32_t rgb, double alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), static_cast<float>(alpha)};
    }

    friend Tint operator*(const Tint& a, const Tint& b) {
        return {a.red * b.red, a.green * b.green, a.blue * b.blue, a.alpha * b.alpha};
    }
    friend bool operator==(const Tint&, const Tint&) = default;
};

/// `Auto` takes the parent's mode. `None` replaces what lies beneath.
enum class BlendMode : unsigned char { Auto, Normal, Add, None, Multiply, Screen };

inline constexpr std::string_view BLEND_MODE_NAMES[] = {"auto", "normal", "add", "none", "multiply", "screen"};

}
