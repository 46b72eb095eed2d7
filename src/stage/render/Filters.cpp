/*
 * The filters here draw a finished layer back through the painter; the glow blurs it sideways into
 * a second layer, then downwards beneath the original.
 */
#include "stage/render/Filters.h"

#include "stage/render/Page.h"
#include "stage/render/Painter.h"

namespace stage::render {

void FlattenFilter::apply(Painter& painter, const Layer& layer) {
    painter.drawLayer(layer);
}

void GlowFilter::apply(Painter& painter, const Layer& layer) {
    if (layer.extent.isEmpty()) return;
    // The shader takes four samples to either side.
    const double step = blur_ / 2;
    const Rect halo = layer.extent.inflated(4 * step, 4 * step);
    const auto [width, height] = layer.page->size();

    // The second pass applies the caller's alpha, so the first runs without it, or it would count
    // twice.
    const PaintState outer = std::exchange(painter.state, {});
    // Without the hold, `beginLayer` would clear and draw into the very page being read.
    painter.holdLayer();
    painter.beginLayer();
    painter.drawLayer({layer.page, halo}, {}, Shader::Blur, {static_cast<float>(step / width), 0});
    const Layer smeared = painter.endLayer();
    painter.releaseLayer();
    painter.state = outer;

    painter.drawLayer(smeared, Tint::of(color_, alpha_), Shader::Blur, {0, static_cast<float>(step / height)});
    painter.drawLayer(layer);
}

void ShadeFilter::apply(Painter& painter, const Layer& layer) {
    painter.drawLayer(layer, {}, Shader::Shade, {static_cast<float>(maxAlpha_), 0});
}

}
