/*
 * Reads comma-separated curves from the configuration once, in the constructor, and evaluates them
 * for a particle on each `advanceParticle`. A curve is a list of keys with a parallel list of
 * ratios, the moments of life from 0 to 1 at which the keys hold. `Span` finds the two keys around
 * a moment and blends them.
 */
#include "extensions/particles/CurveParticleSystem.h"

#include "common/system/color/Color.h"
#include "common/system/text/StringUtil.h"

#include <algorithm>

namespace extensions::particles {

namespace {

using Numbers = std::vector<double>;

Numbers numbersOf(const pugi::xml_node& curve, const char* attribute) {
    Numbers numbers;
    // A missing element gives an empty list, which later means that the curve is not applied.
    if (!curve) return numbers;
    for (const std::string& entry : common::system::text::StringUtil::split(curve.attribute(attribute).value(), ","))
        numbers.push_back(toNumber(entry));
    return numbers;
}

/// Two neighbouring keys of a curve, and how far between them a moment lies.
struct Span {
    /// The keys are picked as if the ratios were evenly spaced, which spares a search for every particle.
    Span(const Numbers& ratios, double age) {
        const std::size_t last = ratios.size() - 1;
        from = std::size_t(toInt(double(last) * age));
        to = std::min(from + 1, last);
        // With ratios 0, 0.1, 0.4, 0.8, 1 and age 0.5, `from` is 2, `to` is 3 and the fraction is
        // 0.1 / 0.4 = 0.25. At age 1 both indices are the last key, and the check avoids dividing
        // by zero.
        if (ratios[to] != ratios[from]) fraction = (age - ratios[from]) / (ratios[to] - ratios[from]);
    }

    double of(const Numbers& keys) const { return keys[from] * (1 - fraction) + keys[to] * fraction; }

    std::size_t from, to;
    double fraction = 0;
};

}

void CurveParticleSystem::describe(Describe<CurveParticleSystem>& type) {
    type.base<ImageParticles>();
}

CurveParticleSystem::CurveParticleSystem(Ref<stage::XmlDocument> config, Ref<stage::Texture> texture)
    : ImageParticles(config, std::move(texture)) {
    const pugi::xml_node colors = config->root().child("colors"), sizes = config->root().child("sizes");
    colors_ = numbersOf(colors, "colors");
    alphas_ = numbersOf(colors, "alphas");
    colorRatios_ = numbersOf(colors, "ratios");
    sizes_ = numbersOf(sizes, "sizes");
    sizeRatios_ = numbersOf(sizes, "ratios");
    // `advanceParticle` indexes the keys by positions found in the ratios, and tests only
    // `colors_` before it reads `alphas_`.
    if (colors_.size() != colorRatios_.size() || alphas_.size() != colorRatios_.size() ||
        sizes_.size() != sizeRatios_.size())
        throw ArgumentError("");
}

void CurveParticleSystem::advanceParticle(CurveParticle& particle) {
    const double age = std::clamp(particle.age(), 0.0, 1.0);
    if (!colors_.empty()) {
        const Span span(colorRatios_, age);
        particle.color = common::system::color::Color::interpolateColorsRgb(toUint(colors_[span.from]),
                                                                            toUint(colors_[span.to]), span.fraction);
        particle.alpha = span.of(alphas_);
    }
    if (!sizes_.empty()) particle.scale = Span(sizeRatios_, age).of(sizes_);
}

}
