/*
 * Requests become quads in window pixels, which `addQuad` drops when they miss the clip and
 * otherwise gathers until `flush` hands them to the device. Because quads wait, whatever changes
 * the target, clip or stencil must flush first, or they would be drawn under the new setting.
 * `surface_` mirrors those settings for the current target; `beginLayer` stacks it and `endLayer`
 * brings it back, so the two must pair.
 */
#include "stage/render/Painter.h"

#include "stage/render/Page.h"
#include "stage/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace stage::render {
namespace {

constexpr Rect WHOLE{0, 0, 1, 1};

Vertex vertexAt(Point place, double u, double v, const Tint& color) {
    return {static_cast<float>(place.x), static_cast<float>(place.y), static_cast<float>(u), static_cast<float>(v),
            color};
}

/// Where `part` of `from` lands when `from` is stretched over `to`.
Rect carried(const Rect& part, const Rect& from, const Rect& to) {
    const double scaleX = to.width / from.width, scaleY = to.height / from.height;
    return {to.x + (part.x - from.x) * scaleX, to.y + (part.y - from.y) * scaleY, part.width * scaleX,
            part.height * scaleY};
}

Rect frameOf(PixelSize size) {
    return {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
}

}

Painter::Painter(Ref<Device> device)
    : device_(std::move(device)), white_(make<Page>(Bitmap(1, 1, {255, 255, 255, 255}))) {}

/// Also recovers from a frame that an exception cut short.
void Painter::beginFrame(PixelSize size, uint32_t background) {
    // Targets have the frame's size, so a new size makes them all useless.
    if (std::exchange(size_, size) != size) {
        for (const RenderTarget& target : std::exchange(targets_, {}))
            device_->destroyTarget(target);
    }
    state = {};
    drawCalls_ = 0;
    layersInUse_ = 0;
    quads_.clear();
    plan_.reset(size);
    regrouping_ = false;
    outerSurfaces_.clear();
    surface_ = {.clip = frameOf(size)};
    device_->beginFrame(size);
    device_->clear(Tint::of(background));
    applySurface();
}

void Painter::drawTexture(const Texture& texture, const Tint& tint) {
    addRect(materialFor(texture.page()), state.transform, texture.inked(), texture.uv(), tint);
}

void Painter::drawTexture(const Texture& texture, const Matrix& placement, const Tint& tint) {
    addRect(materialFor(texture.page()), placement.then(state.transform), texture.inked(), texture.uv(), tint);
}

void Painter::drawTexturePart(const Texture& texture, const Rect& source, const Rect& target, const Tint& tint) {
    // Margins without pixels are cut from source and target alike. A source 10 wide whose first 2
    // units are empty, stretched over 100, draws 80 wide from 20. Leaving when nothing remains
    // also keeps `carried` from dividing by zero.
    const Rect inked = source.intersected(texture.inked());
    if (inked.isEmpty() || target.isEmpty()) return;
    drawPagePart(texture.page(), carried(inked, texture.inked(), texture.uv()), carried(inked, source, target), tint);
}

void Painter::drawPagePart(Page& page, const Rect& uv, const Rect& target, const Tint& tint) {
    addRect(materialFor(page), state.transform, target, uv, tint);
}

void Painter::fillRect(const Rect& rect, const Tint& tint) {
    drawPagePart(*white_, WHOLE, rect, tint);
}

void Painter::fillTriangles(std::span<const Point> points, const Tint& tint) {
    const Material material = materialFor(*white_);
    const Tint color = vertexColor(tint);
    // One or two points left over at the end are ignored.
    for (size_t i = 0; i + 2 < points.size(); i += 3) {
        const Point a = state.transform.map(points[i]), b = state.transform.map(points[i + 1]),
                    c = state.transform.map(points[i + 2]);
        Quad* quad = addQuad(material, Rect{a.x, a.y}.united({b.x, b.y}).united({c.x, c.y}));
        // The third corner is repeated, which folds the quad's second triangle to nothing, so
        // triangles can share batches with rectangles.
        if (quad)
            *quad = {vertexAt(a, 0, 0, color), vertexAt(b, 0, 0, color), vertexAt(c, 0, 0, color),
                     vertexAt(c, 0, 0, color)};
    }
}

void Painter::beginLayer() {
    flush();
    if (layersInUse_ == targets_.size()) targets_.push_back(device_->createTarget());
    outerSurfaces_.push_back(surface_);
    // The stencil level starts again at 0, since each target has its own stencil. The pointer
    // survives later growth because a deque does not move its elements when one is added at the
    // end.
    surface_ = {.target = &targets_[layersInUse_++], .clip = surface_.clip};
    device_->setTarget(surface_.target);
    device_->clear({0, 0, 0, 0});
    applySurface();
}

Layer Painter::endLayer() {
    flush();
    const Layer layer{surface_.target->page.get(), surface_.extent};
    surface_ = outerSurfaces_.back();
    outerSurfaces_.pop_back();
    // The target stays in `targets_` for the next `beginLayer` to reuse, which is why the returned
    // layer is short-lived.
    --layersInUse_;
    device_->setTarget(surface_.target);
    applySurface();
    return layer;
}

void Painter::drawLayer(const Layer& layer, const Tint& tint, Shader shader, std::array<float, 2> parameter) {
    if (layer.extent.isEmpty()) return;
    Material material = materialFor(*layer.page);
    material.shader = shader;
    material.parameter = parameter;
    // Layer and window have the same size, so each pixel lands where it was made and no transform
    // is needed. In a frame 800 wide, an extent from 100 to 300 gives pixels 99 to 301, and `u`
    // from 0.12375 to 0.37625.
    const Rect pixels = layer.extent.inflated(1, 1).intersected(frameOf(size_));
    addRect(material, {}, pixels, carried(pixels, frameOf(size_), WHOLE), tint);
}

// Additive blending is passed off as normal here and finished by the zero alpha in `vertexColor`;
// the two must change together. Other blend modes stay in the material and so split the batch.
Material Painter::materialFor(Page& page) const {
    return {&page, state.grey ? Shader::Grey : Shader::Plain,
            state.blend == BlendMode::Add ? BlendMode::Normal : state.blend};
}

/// A premultiplied colour without alpha hides nothing and so only adds: additive quads need no draw call of their own.
Tint Painter::vertexColor(const Tint& tint) const {
    // Red 1 with a tint alpha of 0.5 under a state alpha of 0.5 gives red 0.25, with alpha 0.25
    // normally and 0 when adding.
    const float alpha = tint.alpha * state.alpha;
    return {tint.red * alpha, tint.green * alpha, tint.blue * alpha, state.blend == BlendMode::Add ? 0 : alpha};
}

void Painter::addRect(const Material& material, const Matrix& transform, const Rect& rect, const Rect& uv,
                      const Tint& tint) {
    Quad* quad = addQuad(material, transform.mapBounds(rect));
    if (!quad) return;
    const Tint color = vertexColor(tint);
    *quad = {vertexAt(transform.map({rect.x, rect.y}), uv.x, uv.y, color),
             vertexAt(transform.map({rect.right(), rect.y}), uv.right(), uv.y, color),
             vertexAt(transform.map({rect.x, rect.bottom()}), uv.x, uv.bottom(), color),
             vertexAt(transform.map({rect.right(), rect.bottom()}), uv.right(), uv.bottom(), color)};
}

// The caller must fill the quad before asking for another, as the storage may move when it grows.
Quad* Painter::addQuad(const Material& material, const Rect& box) {
    const Rect& clip = surface_.clip;
    const bool shows = box.x < clip.right() && box.right() > clip.x && box.y < clip.bottom() && box.bottom() > clip.y;
    if (!shows) return nullptr;

    // The box goes in unclipped, so an extent can reach past the frame; `drawLayer` cuts it back.
    if (surface_.target) surface_.extent = surface_.extent.isEmpty() ? box : surface_.extent.united(box);
    if (regrouping_) return &plan_.add(material, box);
    if (material != material_ || quads_.size() == Device::MAX_QUADS) {
        // This must come before the new material is stored, since `flush` draws the waiting quads
        // with `material_`.
        flush();
        material_ = material;
        batchPage_ = material.page;
    }
    return &quads_.emplace_back();
}

void Painter::flush() {
    // `regrouped` flushes before and after it switches, so the plan and `quads_` never both hold
    // waiting quads, and their order here does not matter.
    drawCalls_ += plan_.draw(*device_);
    if (quads_.empty()) return;
    device_->draw(quads_, material_);
    quads_.clear();
    ++drawCalls_;
}

void Painter::setClip(const Rect& clip) {
    // An unchanged clip returns early so that the batch can go on growing.
    if (clip == surface_.clip) return;
    flush();
    surface_.clip = clip;
    device_->setScissor(clip);
}

void Painter::applySurface() {
    device_->setScissor(surface_.clip);
    device_->setStencil(StencilMode::Test, surface_.stencilLevel);
}

// Masks nest by counting. At level 0 the mask's pixels rise to 1 and the content is drawn where
// the value is 1; a mask inside that raises only those to 2, so both must cover a pixel. Painting
// the same mask again in `Lower` mode undoes the step.
void Painter::beginMaskChange(StencilMode mode) {
    flush();
    // The stencil is cleared at a surface's first mask only, so surfaces without masks do not pay
    // for it, and values left from earlier use do not count.
    if (!std::exchange(surface_.stencilCleared, true)) {
        device_->clearStencil();
        device_->setScissor(surface_.clip);
    }
    device_->setStencil(mode, surface_.stencilLevel);
}

void Painter::endMaskChange(int levels) {
    // The mask's own quads must go out while the stencil is still being changed, before testing
    // resumes.
    flush();
    surface_.stencilLevel += levels;
    device_->setStencil(StencilMode::Test, surface_.stencilLevel);
}

}
