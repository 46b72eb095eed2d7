#pragma once

#include "base/Ref.h"
#include "stage/Fwd.h"

#include <string>

namespace stage::render {

/// A picture to draw: a page, or a part of one. Its size is in design units, and includes any transparent margin that
/// was trimmed off its pixels.
class Texture final : public virtual Object {
public:
    static void describe(Describe<Texture>& type);

    /// `scale` is pixels per design unit.
    explicit Texture(Ref<Page> page, double scale = 1, std::string name = {});

    static Ref<Texture> fromBitmap(Bitmap pixels, double scale = 1);

    /// The part at `pixels` of this texture's own pixels. With a `frame`, they lie at its x and y inside a full picture
    /// of its width and height.
    Ref<Texture> region(const Rect& pixels, const Rect& frame = {}, std::string name = {}) const;

    /// What the asset store knows it by.
    const std::string& name() const { return name_; }
    double width() const { return width_; }
    double height() const { return height_; }
    double scale() const { return scale_; }
    Rect frame() const { return {0, 0, width_, height_}; }

    /// The part of the frame that has pixels.
    const Rect& inked() const { return inked_; }
    Page& page() const { return *page_; }
    /// Where those pixels lie on the page, in fractions of its size.
    const Rect& uv() const { return uv_; }

private:
    Ref<Page> page_;
    Rect uv_{0, 0, 1, 1};
    Rect inked_;
    double width_;
    double height_;
    double scale_;
    std::string name_;
};

}
