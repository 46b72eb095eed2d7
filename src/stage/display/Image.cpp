/*
 * Draws one texture with the tint from `Colored`; with no texture it draws nothing, matching the
 * empty bounds it reports.
 */
#include "stage/display/Image.h"

#include "stage/Describing.h"
#include "stage/render/Painter.h"

namespace stage::display {

void Image::describe(Describe<Image>& type) {
    type.base<DisplayObject>().constructor<Ref<Texture>>().property("texture", &Image::texture, &Image::setTexture);
    describeColor<Image>(type);
}

void Image::drawContent(Painter& painter) {
    if (texture_) painter.drawTexture(*texture_, tint());
}

}
