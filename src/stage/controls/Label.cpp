/*
 * Shows its text through one child field and passes each property straight to it, so the label
 * holds no second copy that could fall out of step. Arranging picks the field's wrapping from the
 * label's box and answers with the size the field then has.
 */
#include "stage/controls/Label.h"

#include "stage/Describing.h"
#include "stage/text/TextLabel.h"

#include <cmath>

namespace stage::controls {

void Label::describe(Describe<Label>& type) {
    using L = Label;
    type.base<Control>()
        .property("text", &L::text, &L::setText)
        .property("fontName", &L::fontName, &L::setFontName)
        .property("fontSize", &L::fontSize, &L::setFontSize)
        .property("color", &L::color, &L::setColor)
        .property("hAlign", &L::hAlign, &L::setHAlign);
}

Label::Label() : field_(TextLabel::forControl()) {
    insert(field_);
}

const std::string& Label::text() const {
    return field_->text();
}
void Label::setText(std::string_view text) {
    field_->setText(text);
}
const std::string& Label::fontName() const {
    return field_->fontName();
}
void Label::setFontName(std::string_view name) {
    field_->setFontName(name);
}
double Label::fontSize() const {
    return field_->fontSize();
}
void Label::setFontSize(double size) {
    field_->setFontSize(size);
}
uint32_t Label::color() const {
    return field_->color();
}
void Label::setColor(uint32_t color) {
    field_->setColor(color);
}
Align Label::hAlign() const {
    return field_->hAlign();
}
void Label::setHAlign(Align align) {
    field_->setHAlign(align);
}

Point Label::arrange() {
    // NaN means that no width is set. With a width of 100, the field wraps at 100 and only its
    // height follows the text.
    if (std::isnan(box().width)) {
        field_->setAutoSize(AutoSize::BothDirections);
    } else {
        field_->setAutoSize(AutoSize::Vertical);
        field_->setWidth(box().width);
    }
    // Read last, since the mode and the width decide what the field measures.
    return {field_->width(), field_->height()};
}

}
