#pragma once

#include "stage/display/Colored.h"
#include "stage/display/SizedContainer.h"
#include "stage/render/Texture.h"

// The ways to fill a box with a texture.

namespace stage::display {

/// Begins at the size of its first texture. Children are drawn over the picture.
class TextureBox : public SizedContainer, public Colored {
public:
    static void describe(Describe<TextureBox>& type);

    const Ref<Texture>& texture() const { return texture_; }
    /// The box keeps its size.
    void setTexture(Ref<Texture> texture) { texture_ = std::move(texture); }

    /// Scales what is not stretched: the borders of slices, and tiles.
    double textureScale() const { return textureScale_; }
    void setTextureScale(double scale) { textureScale_ = scale; }

protected:
    explicit TextureBox(Ref<Texture> texture);

    virtual void fill(Painter& painter, const Texture& texture) const = 0;
    void drawContent(Painter& painter) override;

private:
    Ref<Texture> texture_;
    double textureScale_ = 1;
};

/// A texture scaled, in its own proportions, to a box.
class ImageBox : public TextureBox {
public:
    /// `Fit` shows all of the texture; `Zoom` covers the box and cuts off the rest.
    enum class Mode { Fit, Zoom };

    static void describe(Describe<ImageBox>& type);

    explicit ImageBox(Ref<Texture> texture = nullptr) : TextureBox(std::move(texture)) {}

    Mode mode() const { return mode_; }
    void setMode(Mode mode) { mode_ = mode; }
    Align hAlign() const { return hAlign_; }
    void setHAlign(Align align) { hAlign_ = align; }
    Align vAlign() const { return vAlign_; }
    void setVAlign(Align align) { vAlign_ = align; }

protected:
    void fill(Painter& painter, const Texture& texture) const override;

private:
    Mode mode_ = Mode::Fit;
    Align hAlign_ = Align::Center;
    Align vAlign_ = Align::Center;
};

/// A texture and the part of it that stretches, in fractions of its size.
class SlicedTexture final : public virtual Object {
public:
    static void describe(Describe<SlicedTexture>& type);

    SlicedTexture(Ref<Texture> whole, const Rect& stretched) : texture(std::move(whole)), center(stretched) {}

    const Ref<Texture> texture;
    const Rect center;
};

/// Keeps its corners and stretches the rest. In a box too small for them, the borders shrink.
class NineSliceImage : public TextureBox {
public:
    static void describe(Describe<NineSliceImage>& type);

    explicit NineSliceImage(const Ref<SlicedTexture>& slices = nullptr);

protected:
    void fill(Painter& painter, const Texture& texture) const override;
    void fillSlices(Painter& painter, const Texture& texture, double borderScale) const;

    Rect center_{0, 0, 1, 1};
};

/// Keeps its two ends and stretches the middle. The ends stay in proportion to its thickness.
class ThreeSliceImage : public NineSliceImage {
public:
    static void describe(Describe<ThreeSliceImage>& type);

    /// The centre spans the whole texture across the axis that is cut.
    explicit ThreeSliceImage(const Ref<SlicedTexture>& slices = nullptr) : NineSliceImage(slices) {}

protected:
    void fill(Painter& painter, const Texture& texture) const override;
};

/// Repeats its texture from the top left corner.
class TileImage : public TextureBox {
public:
    static void describe(Describe<TileImage>& type);

    explicit TileImage(Ref<Texture> texture = nullptr) : TextureBox(std::move(texture)) {}

protected:
    void fill(Painter& painter, const Texture& texture) const override;
};

}
