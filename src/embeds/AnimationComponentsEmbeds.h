#pragma once

#include "base/Object.h"

namespace embeds {

/// The animations that have a component of their own: each constant is named as the animation, and holds the class.
struct AnimationComponentsEmbeds : Object {
    static void describe(Describe<AnimationComponentsEmbeds>& type);
};

}
