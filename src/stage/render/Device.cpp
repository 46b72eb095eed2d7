/*
 * Turns quads into OpenGL ES 2 draw calls and keeps textures in step with their pages' pixels. The
 * constructor needs a current context; it builds a program for each shader and leaves the index
 * buffer and vertex arrays ready for every draw. `beginFrame` must come before targets and
 * drawing, as it sets the size that projection, scissor and new targets use. Whether the window or
 * a target is bound decides which way up rows are drawn and clipped.
 */
#include "stage/render/Device.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "stage/render/Page.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstddef>
#include <string>

namespace stage::render {
namespace {

// Fixed locations, the same in every program, so the arrays enabled once in the constructor serve
// them all.
enum Attribute : GLuint { PLACE, COLOR };

// `place` holds the position in xy and the texture coordinates in zw. `projection` holds a scale
// in xy and an offset in zw.
constexpr const char* VERTEX_SHADER = R"(
uniform vec4 projection;
attribute vec4 place;
attribute vec4 color;
varying vec2 uv;
varying vec4 tint;
void main() {
    uv = place.zw;
    tint = color;
    gl_Position = vec4(place.xy * projection.xy + projection.zw, 0.0, 1.0);
})";

// Medium precision cannot address a large atlas, and software rasterisers are slower with it.
constexpr const char* FRAGMENT_HEAD = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
uniform highp sampler2D page, secondPage;
#else
precision mediump float;
uniform sampler2D page, secondPage;
#endif
uniform vec2 parameter;
varying vec2 uv;
varying vec4 tint;
)";

/// In the order of `Shader`.
constexpr const char* FRAGMENT_SHADERS[] = {
    "void main() { gl_FragColor = texture2D(page, uv) * tint; }",
    R"(void main() {
        vec4 color = texture2D(page, uv) * tint;
        gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
    })",
    "void main() { gl_FragColor = vec4(0.0, 0.0, 0.0, min(texture2D(page, uv).a, parameter.x) * tint.a); }",
    R"(float pair(float steps) { return texture2D(page, uv + parameter * steps).a + texture2D(page, uv - parameter * steps).a; }
    void main() {
        gl_FragColor = tint * (0.204 * texture2D(page, uv).a + 0.180 * pair(1.0) + 0.124 * pair(2.0)
                               + 0.066 * pair(3.0) + 0.028 * pair(4.0));
    })",
    R"(void main() {
        gl_FragColor = (uv.x < -0.5 ? texture2D(secondPage, vec2(-1.0 - uv.x, uv.y)) : texture2D(page, uv)) * tint;
    })",
};

// The result is not checked here: a shader that failed to compile makes linking fail, and `link`
// throws then.
GLuint compile(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint link(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (GLuint shader : {compile(GL_VERTEX_SHADER, VERTEX_SHADER),
                          compile(GL_FRAGMENT_SHADER, std::string(FRAGMENT_HEAD) + fragmentShader)}) {
        glAttachShader(program, shader);
        // This only marks the shader; the driver keeps it for as long as it is attached to the
        // program.
        glDeleteShader(shader);
    }
    // Locations take effect at the next link, so they must be bound before it.
    glBindAttribLocation(program, PLACE, "place");
    glBindAttribLocation(program, COLOR, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    char reason[512] = "";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    throw Error(std::string("The graphics driver refused a shader: ") + reason);
}

// Colours are already multiplied by alpha, hence the source factor of one. Multiply gives source *
// target + target * (1 - alpha), so a fully transparent pixel leaves the target as it was. Screen
// gives source + target * (1 - source).
void applyBlend(BlendMode mode) {
    if (mode == BlendMode::None) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(mode == BlendMode::Multiply ? GL_DST_COLOR : GL_ONE,
                mode == BlendMode::Screen ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA);
}

// Clears the lowest set bit: 64 & 63 is 0, while 96 & 95 leaves 64.
bool isPowerOfTwo(int value) {
    return (value & (value - 1)) == 0;
}

// Null pixels reserve the storage and leave its contents undefined.
void sendPixels(PixelSize size, const Pixel* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}

Device::Device() {
    for (size_t i = 0; i < programs_.size(); ++i) {
        const GLuint id = link(FRAGMENT_SHADERS[i]);
        programs_[i] = {id, glGetUniformLocation(id, "projection"), glGetUniformLocation(id, "parameter")};
        glUseProgram(id);
        // A uniform is set on the program in use, so `glUseProgram` comes first. `page` keeps its
        // initial unit 0. A program that does not read `secondPage` answers -1 for it, which GL
        // ignores.
        glUniform1i(glGetUniformLocation(id, "secondPage"), 1);
    }
    createIndexBuffer();
    glEnableVertexAttribArray(PLACE);
    glEnableVertexAttribArray(COLOR);
    glDisable(GL_DITHER);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
}

/// The buffer stays bound for the life of the context.
void Device::createIndexBuffer() {
    std::vector<GLushort> indices;
    indices.reserve(MAX_QUADS * 6);
    // Two triangles for each quad, sharing corners 1 and 2; the second quad gets 4, 5, 6, 5, 7, 6.
    // Indices have 16 bits, so `MAX_QUADS` * 4 must not exceed 65536.
    for (size_t first = 0; first < MAX_QUADS * 4; first += 4) {
        for (size_t corner : {0U, 1U, 2U, 1U, 3U, 2U})
            indices.push_back(static_cast<GLushort>(first + corner));
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
}

void Device::beginFrame(PixelSize size) {
    size_ = size;
    if (!retired_.empty()) glDeleteTextures(static_cast<GLsizei>(retired_.size()), retired_.data());
    // Emptied at once, because the driver may give a deleted name to a new texture, which a second
    // deletion would destroy.
    retired_.clear();
    glViewport(0, 0, size.width, size.height);
    setTarget(nullptr);
}

// Makes a target of the frame's size and leaves it bound, so the caller must set the target it
// wants to draw on next.
RenderTarget Device::createTarget() {
    RenderTarget target{make<Page>(size_)};
    // Creates the page's texture, whose handle is attached below.
    upload(*target.page);
    glGenRenderbuffers(1, &target.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, target.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size_.width, size_.height);
    glGenFramebuffers(1, &target.framebuffer);
    // Attachments go to whichever framebuffer is bound, so this must come before them.
    setTarget(&target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.page->handle_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.stencil);
    return target;
}

// The colour texture is left alone, as it belongs to the target's page.
void Device::destroyTarget(const RenderTarget& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteRenderbuffers(1, &target.stencil);
}

void Device::setTarget(const RenderTarget* target) {
    onWindow_ = !target;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer : 0);
}

// `glClear` obeys the scissor and the colour mask, and `setStencil` may have left the mask closed.
// The scissor test stays off afterwards, so a clip must be set again.
void Device::clear(const Tint& color) {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.red, color.green, color.blue, color.alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::clearStencil() {
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void Device::setScissor(const geometry::Rect& pixels) {
    // Edges are rounded rather than the width, so rectangles that share an edge neither overlap
    // nor leave a gap: 10.4 to 20.6 becomes 10 to 21.
    const int left = toInt(std::round(pixels.x)), right = toInt(std::round(pixels.right()));
    const int top = toInt(std::round(pixels.y)), bottom = toInt(std::round(pixels.bottom()));
    if (PixelSize{right - left, bottom - top} == size_) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    // GL counts the window's rows from the bottom: at a height of 600, rows 100 to 250 start at
    // 600 - 250 = 350.
    glScissor(left, onWindow_ ? size_.height - bottom : top, right - left, bottom - top);
}

// Only `Test` writes colours, where the stencil equals `level`; the other modes write the stencil
// alone. `Raise` at level 1 turns 1 into 2 and leaves 0 as it is, so a nested mask counts only
// inside the outer one. The stencil has 8 bits, so levels end at 255.
void Device::setStencil(StencilMode mode, int level) {
    const GLboolean colors = mode == StencilMode::Test;
    glColorMask(colors, colors, colors, colors);
    if (colors && level == 0) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, level, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, colors ? GL_KEEP : mode == StencilMode::Raise ? GL_INCR : GL_DECR);
}

// Needs at least one quad, as it takes the address of the first, and at most `MAX_QUADS`, as the
// index buffer covers no more.
void Device::draw(std::span<const Quad> quads, const Material& material) {
    if (material.secondPage) {
        glActiveTexture(GL_TEXTURE1);
        upload(*material.secondPage);
        // Unit 0 must be active again, since every other upload binds its texture to the active
        // unit.
        glActiveTexture(GL_TEXTURE0);
    }
    upload(*material.page);
    applyBlend(material.blend);

    // The window's rows count from the bottom; a target's count from the top, like those of any other page.
    const float down = onWindow_ ? -1 : 1;
    const Program& program = programs_[static_cast<size_t>(material.shader)];
    glUseProgram(program.id);
    // For a width of 800, x = 0 lands on -1 and x = 800 on 1. In the window y = 0 lands on 1, the
    // top; in a target it lands on -1, its first row.
    glUniform4f(program.projection, 2.0F / static_cast<float>(size_.width), 2 * down / static_cast<float>(size_.height),
                -1, -down);
    // The location is -1 for a shader that does not read `parameter`.
    if (program.parameter >= 0) glUniform2fv(program.parameter, 1, material.parameter.data());

    // Straight from memory: a buffer that is filled anew for each call costs more in page faults than all the rest of
    // the frame. WebGL has no such arrays, so a browser build needs its toolchain's emulation of them (FULL_ES2).
    const Vertex& first = quads.front().front();
    // These are plain addresses only while no buffer is bound to `GL_ARRAY_BUFFER`. Four floats
    // are read from `x` on, so the position and texture coordinates must stay side by side in
    // `Vertex`.
    glVertexAttribPointer(PLACE, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
    glVertexAttribPointer(COLOR, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_SHORT, nullptr);
}

// Leaves the page's texture bound to the active unit. A new texture receives the whole picture; a
// known one receives the changed rows, the bottom one excluded, so 10 to 14 sends four. Either way
// nothing is left to send, and the range is reset.
void Device::upload(Page& page) {
    if (page.device_ != this) {
        createTexture(page);
    } else {
        glBindTexture(GL_TEXTURE_2D, page.handle_);
        if (const int rows = page.changedBottom_ - page.changedTop_; rows > 0) {
            // Whole rows are sent, because ES 2 cannot skip pixels between the rows of a narrower
            // block.
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, page.changedTop_, page.size_.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            &page.pixels_.at(0, page.changedTop_));
        }
    }
    page.changedTop_ = page.changedBottom_ = 0;
}

void Device::createTexture(Page& page) {
    // Must come before the new handle overwrites the old one.
    page.leaveDevice();
    page.device_ = this;
    glGenTextures(1, &page.handle_);
    glBindTexture(GL_TEXTURE_2D, page.handle_);

    // ES 2 draws black where a texture of any other size is told to repeat.
    const bool repeats = page.repeats_ && isPowerOfTwo(page.size_.width) && isPowerOfTwo(page.size_.height);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // No mipmaps are made, and the default minifying filter needs them: without this the texture
    // would be incomplete and sample as black.
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);

    // Without a loader the page keeps its pixels, as later changes are sent from them.
    if (!page.loader_) return sendPixels(page.size_, page.pixels_.isEmpty() ? nullptr : page.pixels_.data());
    // With a loader they need not stay in memory: those at hand are moved out, and otherwise the
    // page loads them.
    Bitmap pixels = page.pixels_.isEmpty() ? page.load() : std::exchange(page.pixels_, {});
    // Texture coordinates are fractions of the picture, so they still fit a smaller one. With a
    // limit of 4096, 10000 by 3000 becomes 2500 by 750.
    while (pixels.width() > maxTextureSize_ || pixels.height() > maxTextureSize_)
        pixels = pixels.halved();
    sendPixels(pixels.size(), pixels.data());
}

// Reads from the bound framebuffer, so the window must be the current target. GL delivers the
// bottom row first, so rows are swapped in pairs from the outside in; the middle row of an odd
// height stays in place.
Bitmap Device::readWindow() {
    Bitmap picture(size_.width, size_.height);
    glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
    for (int top = 0, bottom = size_.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&picture.at(0, top), &picture.at(0, top) + size_.width, &picture.at(0, bottom));
    }
    return picture;
}

}
