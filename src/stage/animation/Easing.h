#pragma once

#include <string_view>

namespace stage::animation {

/// Maps a tween's progress, 0 to 1, to how far its values have come.
using Easing = double (*)(double progress);

namespace easing {

double linear(double progress);
double easeIn(double progress);
double easeOut(double progress);
double easeInOut(double progress);
double easeInBack(double progress);
double easeOutBack(double progress);
double easeOutBounce(double progress);
double easeOutElastic(double progress);

/// One of the above or a registered curve. Throws on an unknown name.
Easing named(std::string_view name);
void registerCurve(std::string_view name, Easing curve);

}

}
