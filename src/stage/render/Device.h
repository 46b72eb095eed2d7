#pragma once

#include "base/Ref.h"
#include "stage/geometry/Rect.h"
#include "stage/render/Bitmap.h"
#include "stage/render/Tint.h"

#include <array>
#include <span>
#include <vector>

namespace stage::render {

class Page;

struct Vertex {
    /// In the target's pixels, from its top left.
    float x, y;
    float u, v;
    /// Premultiplied.
    Tint color;
};

/// Top left, top right, bottom left, bottom right.
using Quad = std::array<Vertex, 4>;

enum class Shader : unsigned char {
    Plain,
    Grey,
    /// Black, with the texture's alpha held below a limit.
    Shade,
    /// The vertex colour, with the texture's alpha blurred along a step.
    Blur,
    /// Plain, from two pages. A vertex of the second has `-1 - u` for its `u`.
    Pair,
};

/// What the quads of one draw call have in common.
struct Material {
    Page* page = nullptr;
    Shader shader = Shader::Plain;
    BlendMode blend = BlendMode::Normal;
    /// The shade's limit, or the blur's step.
    std::array<float, 2> parameter{};
    Page* secondPage = nullptr;

    friend bool operator==(const Material&, const Material&) = default;
};

/// A page that can be drawn into.
struct RenderTarget {
    Ref<Page> page;
    unsigned framebuffer = 0;
    unsigned stencil = 0;
};

enum class StencilMode { Test, Raise, Lower };

/// Everything that lives in one OpenGL ES 2 context, and the only code that calls it. The context must be current
/// for every call but `retire`. The destructor makes none: what it held goes with the context.
class Device final : public virtual Object {
public:
    static constexpr size_t MAX_QUADS = 16384;

    /// Throws when the driver refuses a shader.
    Device();

    int maxTextureSize() const { return maxTextureSize_; }

    void beginFrame(PixelSize size);

    /// One of the frame's size. It stays valid until that size changes.
    RenderTarget createTarget();
    void destroyTarget(const RenderTarget& target);

    /// Null is the window.
    void setTarget(const RenderTarget* target);
    void clear(const Tint& color);
    void clearStencil();
    void setScissor(const geometry::Rect& pixels);

    /// Only pixels whose stencil value is `level` are touched. Raising and lowering draw no colour.
    void setStencil(StencilMode mode, int level);

    void draw(std::span<const Quad> quads, const Material& material);

    /// Binds the page, and sends it the pixels that it lacks.
    void upload(Page& page);

    /// The texture is deleted in the next frame.
    void retire(unsigned texture) { retired_.push_back(texture); }

    Bitmap readWindow();

private:
    struct Program {
        unsigned id = 0;
        int projection = 0;
        int parameter = 0;
    };

    void createIndexBuffer();
    void createTexture(Page& page);

    std::array<Program, 5> programs_;
    std::vector<unsigned> retired_;
    PixelSize size_;
    int maxTextureSize_ = 0;
    bool onWindow_ = true;
};

}
