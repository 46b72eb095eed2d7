#pragma once

#include "stage/display/Colored.h"
#include "stage/display/DisplayObject.h"
#include "stage/render/Texture.h"

namespace stage::display {

/// One texture at its own size. Without one it shows nothing and has no size.
class Image : public DisplayObject, public Colored {
public:
    static void describe(Describe<Image>& type);

    explicit Image(Ref<Texture> texture = nullptr) : texture_(std::move(texture)) {}

    const Ref<Texture>& texture() const { return texture_; }
    /// The scale stays, so the size follows the texture. `ImageBox` keeps its size instead.
    void setTexture(Ref<Texture> texture) { texture_ = std::move(texture); }

    Rect localBounds() const override { return texture_ ? texture_->frame() : Rect{}; }

protected:
    void drawContent(Painter& painter) override;

private:
    Ref<Texture> texture_;
};

}
