/*
 * Renders an SVG text through librsvg onto a cairo surface, with each C object held by an owner
 * that releases it on every way out, and hands the pixels to Image.
 */
#include "bake/core/Svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace bake {

namespace {

template <class T, class Release>
auto own(T* object, Release release) {
    return std::unique_ptr<T, Release>(object, release);
}

[[noreturn]] void fail(GError* error) {
    // The exception copies the message before the owner frees the error.
    throw std::runtime_error(own(error, g_error_free)->message);
}

int toPixels(double length) {
    // However small the picture, it keeps at least one pixel each way.
    return std::max(1, static_cast<int>(std::lround(length)));
}

}

Image renderSvg(std::string_view svg, double scale) {
    GError* error = nullptr;
    const auto handle =
        own(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) fail(error);

    RsvgRectangle viewport{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height) ||
        viewport.width <= 0 || viewport.height <= 0)
        throw std::runtime_error("the picture has no width and height");
    const int width = toPixels(viewport.width * scale);
    const int height = toPixels(viewport.height * scale);

    const auto surface = own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("the picture is too large");
    const auto canvas = own(cairo_create(surface.get()), cairo_destroy);
    // The rounded size sets the stretch, not the scale asked for: 10.4 units at scale 1 give 10
    // pixels, so x is scaled by 10 / 10.4 and the drawing still ends at the edge.
    cairo_scale(canvas.get(), width / viewport.width, height / viewport.height);
    if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) fail(error);

    // Cairo may hold drawing back until a flush, so the pixels are read only after it.
    cairo_surface_flush(surface.get());
    return Image::fromCairo(cairo_image_surface_get_data(surface.get()), width, height,
                            cairo_image_surface_get_stride(surface.get()));
}

}
