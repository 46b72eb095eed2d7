#pragma once

#include "base/Ref.h"
#include "stage/Fwd.h"
#include "stage/render/BatchPlan.h"
#include "stage/render/Device.h"

#include <deque>
#include <span>
#include <vector>

namespace stage::render {

/// What a display object passes down to those inside it.
struct PaintState {
    /// From the object's own units to the window's pixels.
    Matrix transform;
    float alpha = 1;
    BlendMode blend = BlendMode::Normal;
    bool grey = false;
};

/// What was drawn between `beginLayer` and `endLayer`. Valid until the layer that was open before it ends, or another
/// one begins in its place.
struct Layer {
    Page* page = nullptr;
    /// The pixels that were touched.
    Rect extent;
};

/// Turns drawing requests into as few draw calls as their order allows: quads of one page, drawn normally or
/// additively, go out together however many objects they come from. Positions are in the units of `state`.
class Painter {
public:
    explicit Painter(Ref<Device> device);

    /// An object that changes this puts it back before it returns.
    PaintState state;

    void beginFrame(PixelSize size, uint32_t background);
    void endFrame() { flush(); }
    int drawCalls() const { return drawCalls_; }
    Device& device() const { return *device_; }

    /// The texture at its own size, with its top left corner at the origin.
    void drawTexture(const Texture& texture, const Tint& tint = {});

    /// The same, moved by `placement` first. One object may call this for thousands of particles.
    void drawTexture(const Texture& texture, const Matrix& placement, const Tint& tint = {});

    /// Stretches the part `source` of the texture's frame over `target`.
    void drawTexturePart(const Texture& texture, const Rect& source, const Rect& target, const Tint& tint = {});

    /// Stretches the part `uv` of a page, in fractions of its size, over `target`.
    void drawPagePart(Page& page, const Rect& uv, const Rect& target, const Tint& tint = {});

    void fillRect(const Rect& rect, const Tint& tint);
    /// Three points a triangle.
    void fillTriangles(std::span<const Point> points, const Tint& tint);

    /// Runs `paint` with drawing held inside the upright box around `rect`; not at all when none of that box shows.
    template <class Paint>
    void clipped(const Rect& rect, Paint paint) {
        const Rect outer = surface_.clip;
        const Rect inner = outer.intersected(state.transform.mapBounds(rect));
        if (inner.isEmpty()) return;
        setClip(inner);
        paint();
        setClip(outer);
    }

    /// Runs `paint` with drawing held inside the triangles of `paintMask`, whatever their colour.
    template <class PaintMask, class Paint>
    void masked(PaintMask paintMask, Paint paint) {
        beginMaskChange(StencilMode::Raise);
        paintMask();
        endMaskChange(+1);
        paint();
        beginMaskChange(StencilMode::Lower);
        paintMask();
        endMaskChange(-1);
    }

    /// Runs `paint` with its quads regrouped by page wherever they do not overlap. The picture is the same; it pays
    /// for many small things from several pages.
    template <class Paint>
    void regrouped(Paint paint) {
        flush();
        const bool outer = std::exchange(regrouping_, true);
        paint();
        flush();
        regrouping_ = outer;
    }

    /// Sends what follows to a transparent page of the window's size. Layers nest.
    void beginLayer();
    Layer endLayer();

    /// Keeps the layer that ended last from being reused by the next `beginLayer`, or lets it go again.
    void holdLayer() { ++layersInUse_; }
    void releaseLayer() { --layersInUse_; }

    /// Draws a layer where it was made, under the alpha and blend mode of `state`.
    void drawLayer(const Layer& layer, const Tint& tint = {}, Shader shader = Shader::Plain,
                   std::array<float, 2> parameter = {});

private:
    /// The window, or a layer being drawn.
    struct Surface {
        const RenderTarget* target = nullptr;
        Rect clip;
        Rect extent;
        int stencilLevel = 0;
        bool stencilCleared = false;
    };

    Material materialFor(Page& page) const;
    Tint vertexColor(const Tint& tint) const;
    void addRect(const Material& material, const Matrix& transform, const Rect& rect, const Rect& uv, const Tint& tint);
    /// Room for a quad that lies within `box`; null when none of it would show.
    Quad* addQuad(const Material& material, const Rect& box);
    void flush();
    void setClip(const Rect& clip);
    void applySurface();
    void beginMaskChange(StencilMode mode);
    void endMaskChange(int levels);

    Ref<Device> device_;
    Ref<Page> white_;
    PixelSize size_;
    int drawCalls_ = 0;

    std::vector<Quad> quads_;
    Material material_;
    /// Keeps the page of the waiting quads alive.
    Ref<Page> batchPage_;
    BatchPlan plan_;
    bool regrouping_ = false;

    Surface surface_;
    std::vector<Surface> outerSurfaces_;
    std::deque<RenderTarget> targets_;
    size_t layersInUse_ = 0;
};

}
