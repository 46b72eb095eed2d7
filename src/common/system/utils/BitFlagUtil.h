#pragma once

#include <cstdint>

namespace common::system::utils {

struct BitFlagUtil {
    /// Whether every bit of the mask is set.
    static constexpr bool getFlag(std::uint32_t flags, std::uint32_t flagMask) {
        return (flags & flagMask) == flagMask;
    }

    static constexpr std::uint32_t setFlag(std::uint32_t flags, std::uint32_t flagMask, bool value) {
        return value ? flags | flagMask : flags & ~flagMask;
    }
};

}
