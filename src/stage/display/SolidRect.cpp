/*
 * Fills one tinted rectangle whose own size is fixed at construction; later resizing works through
 * the inherited scale.
 */
#include "stage/display/SolidRect.h"

#include "stage/Describing.h"
#include "stage/render/Painter.h"

namespace stage::display {

void SolidRect::describe(Describe<SolidRect>& type) {
    type.base<DisplayObject>().constructor<double, double, uint32_t>();
    describeColor<SolidRect>(type);
}

void SolidRect::drawContent(Painter& painter) {
    painter.fillRect(rect_, tint());
}

}
