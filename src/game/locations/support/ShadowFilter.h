#pragma once

#include "stage/render/Filters.h"

namespace game::locations {

/// Makes the shadow layer one flat shade: black, and nowhere more opaque than a half, however many shadows overlap.
class ShadowFilter : public stage::render::ShadeFilter {
public:
    static constexpr double ALPHA = 0.5;

    ShadowFilter() : ShadeFilter(ALPHA) {}
};

}
