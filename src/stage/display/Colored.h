#pragma once

#include "stage/render/Tint.h"

namespace stage::display {

/// The tint of whatever shows a picture or a plain colour.
class Colored {
public:
    /// 0xRRGGBB, multiplied with the picture.
    uint32_t color() const { return color_; }
    void setColor(uint32_t color) { set(color, colorTransform_); }

    /// Further factors for the channels, which may pass 1 to brighten.
    const render::Tint& colorTransform() const { return colorTransform_; }
    void setColorTransform(const render::Tint& factors) { set(color_, factors); }

protected:
    /// The two together.
    const render::Tint& tint() const { return tint_; }

    /// For `describe`: the registry reaches members only through a class that is an `Object`.
    template <class T, class Description>
    static void describeColor(Description& type) {
        type.property("color", static_cast<uint32_t (T::*)() const>(&T::color),
                      static_cast<void (T::*)(uint32_t)>(&T::setColor));
    }

private:
    void set(uint32_t color, const render::Tint& factors) {
        color_ = color;
        colorTransform_ = factors;
        tint_ = render::Tint::of(color) * factors;
    }

    render::Tint tint_;
    render::Tint colorTransform_;
    uint32_t color_ = 0xFFFFFF;
};

}
