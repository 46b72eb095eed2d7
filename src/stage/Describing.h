#pragma once

#include "common/system/reflection/Describe.h"
#include "stage/Fwd.h"
#include "stage/render/Tint.h"

// What the library's `describe` functions need: its enumerations cross the type registry as words.

namespace stage {

/// For an enumeration whose values count from 0 in the order of `Names`. An unknown word reads as the first.
template <class E, const auto& Names>
struct WordTraits {
    static const Class* type() { return &Class::builtIn(Class::BuiltIn::String); }
    static Value toValue(E value) { return Names[static_cast<size_t>(value)]; }
    static E fromValue(const Value& value) {
        for (size_t i = 0; i < std::size(Names); ++i)
            if (Names[i] == value.text()) return static_cast<E>(i);
        return E{};
    }
};

inline constexpr std::string_view ALIGN_NAMES[] = {"left", "center", "right"};

}

namespace common::system::reflection {

template <>
struct ValueTraits<stage::BlendMode> : stage::WordTraits<stage::BlendMode, stage::render::BLEND_MODE_NAMES> {};

template <>
struct ValueTraits<stage::Align> : stage::WordTraits<stage::Align, stage::ALIGN_NAMES> {
    static stage::Align fromValue(const Value& value) { return stage::geometry::alignNamed(value.text()); }
};

}
