/*
 * Builds panels, buttons, labels, inputs and a scrolling grid out of plain rectangles and text. A
 * change of a panel's size runs boxChanged(), which stretches the background and calls arrange(),
 * so layout flows from the outside in. An overlay starts that flow from the stage size when it
 * enters and at each resize. In the grid, a change of rows, size, scroll position or selection
 * ends in scrollTo(), the one place that fills the data labels and positions the highlight.
 */
#include "game/modules/consoles/Widgets.h"

#include "base/Unicode.h"
#include "stage/Engine.h"
#include "stage/controls/TextEntry.h"
#include "stage/display/SolidRect.h"
#include "stage/display/Stage.h"
#include "stage/events/InputEvents.h"
#include "stage/input/Touch.h"
#include "stage/text/TextLabel.h"

namespace game::modules {

namespace {

constexpr std::uint32_t BUTTON = 0x2E6E7E, FIELD = 0x16191C, HEADING = 0x8FD3DD;
constexpr double PLAIN_HEIGHT = 1024, DRAG_PIXELS = 8, ROWS_A_NOTCH = 3;
/// More than any cell shows.
constexpr int LONGEST_CELL = 300;

struct Button : DevPanel {
    Button(const std::string& text, const Listener<>& onClick) : DevPanel(BUTTON), label(addLabel("label", text)) {
        setName(text);
        setUseHandCursor(true);
        addEventListener(TouchEvent::TOUCH, {this, [this, onClick](TouchEvent& event) {
                                                 const Touch* touch = event.getTouch(*this, TouchPhase::Ended);
                                                 // A press counts only if the finger lifts inside the
                                                 // button, so sliding off cancels it.
                                                 if (touch && localBounds().contains(touch->getLocation(*this)))
                                                     onClick();
                                             }});
    }
    void arrange(double width, double height) override { label.setSize(width, height); }

    TextLabel& label;
};

/// An entry on a dark ground that follows its size.
struct Input : TextEntry {
    // The ground is not a child, so it is sized here and painted by hand, before the text that
    // lies over it.
    void boxChanged() override {
        ground.setWidth(box().width);
        ground.setHeight(box().height);
    }
    void drawContent(stage::Painter& painter) override {
        ground.paint(painter);
        TextEntry::drawContent(painter);
    }

    SolidRect ground{1, 1, FIELD};
};

}

DevPanel::DevPanel(std::uint32_t color, double alpha) : back_(emplace<SolidRect>(1, 1, color)) {
    back_->setAlpha(alpha);
}

void DevPanel::place(stage::SizedContainer& widget, const Rect& where) {
    widget.setPosition(where.x, where.y);
    widget.setSize(where.width, where.height);
}

TextLabel& DevPanel::addLabel(const std::string& name, const std::string& text) {
    TextLabel& label = emplace<TextLabel>(1, 1, text, "default", FONT_SIZE, 0xFFFFFF);
    label.setName(name);
    label.setTouchable(false);
    label.setAutoScale(true);
    return label;
}

DevPanel& DevPanel::addButton(const std::string& label, const Listener<>& onClick) {
    return emplace<Button>(label, onClick);
}

TextEntry& DevPanel::addInput(const std::string& name, const std::string& text) {
    TextEntry& entry = emplace<Input>();
    entry.setName(name);
    entry.format().size = FONT_SIZE * 1.4;
    entry.format().color = 0xFFFFFF;
    entry.setText(text);
    return entry;
}

void DevPanel::boxChanged() {
    // The rectangle is 1 by 1, so its scale equals its size: a box of 300 by 34 gives scales of
    // 300 and 34.
    back_->setScaleX(box().width);
    back_->setScaleY(box().height);
    arrange(box().width, box().height);
}

void DevOverlay::enteredStage() {
    stage()->addEventListener(stage::Event::RESIZE, {this, &DevOverlay::fit});
    stage()->engine().stage().setTouchable(false);
    fit();
}

void DevOverlay::leavingStage() {
    stage()->removeEventListener(stage::Event::RESIZE, {this, &DevOverlay::fit});
    // One flag for every overlay: the game takes touches again even under another overlay, which still covers it.
    stage()->engine().stage().setTouchable(true);
}

void DevOverlay::fit() {
    // A stage 2048 high gives a scale of 2, and one 768 high stays at 1. The size is set in
    // unscaled units, hence the division: a width of 1536 at scale 2 becomes 768.
    setScale(magnified() ? std::max(1.0, stage()->stageHeight() / PLAIN_HEIGHT) : 1);
    setSize(std::max(240.0, stage()->stageWidth() / scale()), std::max(320.0, stage()->stageHeight() / scale()));
}

// The highlight is added before the cells, so it is drawn under their text.
DevGrid::DevGrid(std::vector<Column> columns)
    : DevPanel(FIELD), columns_(std::move(columns)), highlight_(emplace<SolidRect>(1, ROW, BUTTON)),
      cells_(emplace<Container>()) {
    setTouchableChildren(false);
    addEventListener(TouchEvent::TOUCH, {this, &DevGrid::onTouch});
    addEventListener(stage::MouseEvent::WHEEL,
                     {this, [this](stage::MouseEvent& wheel) { scrollTo(first_ + wheel.notches() * ROWS_A_NOTCH); }});
}

void DevGrid::setRows(std::vector<Row> rows) {
    rows_ = std::move(rows);
    selected_ = -1;
    scrollTo(first_);
}

int DevGrid::rowsInView() const {
    // One row goes to the headings: a height of 220 has space for ten, so nine show data.
    return std::max(0, toInt(box().height / ROW) - 1);
}

void DevGrid::arrange(double width, double height) {
    cells_->clear();
    highlight_->setScaleX(width);
    double left = 0;
    for (const Column& column : columns_) {
        Container& strip = cells_->emplace<Container>();
        strip.setX(left + GAP);
        strip.setClipRect(Rect{0, 0, width * column.share - GAP, height});
        // Label 0 keeps the heading and label line + 1 shows a data row, which scrollTo() counts
        // on. The data labels carry the heading as their text until the call at the end refills
        // them.
        for (int line = 0; line <= rowsInView(); ++line) {
            TextLabel& label = strip.emplace<TextLabel>(1, ROW, column.heading, "default", FONT_SIZE, HEADING);
            label.setAutoSize(stage::AutoSize::Horizontal);
            label.setY(line * ROW);
        }
        left += width * column.share;
    }
    scrollTo(first_);
}

void DevGrid::scrollTo(double first) {
    // Kept as a fraction, so that slow drags add up, while the rows shown start at its whole part.
    // With 100 rows and nine in view it stops at 91.
    first_ = std::clamp(first, 0.0, lastFirst());
    const int top = toInt(first_);
    // With nothing selected, selected_ is -1 and below any top, so the highlight is hidden.
    highlight_->setVisible(selected_ >= top && selected_ < top + rowsInView());
    highlight_->setY((selected_ - top + 1) * ROW);
    for (int column = 0; column < cells_->numChildren(); ++column) {
        for (int line = 0; line < rowsInView(); ++line) {
            auto& label = cast<TextLabel>(cast<Container>(cells_->getChildAt(column)).getChildAt(line + 1));
            const Row* row = top + line < int(rows_.size()) ? &rows_[top + line] : nullptr;
            label.setText(row ? StringUtil::replace(textSlice(row->cells.at(column), 0, LONGEST_CELL), "\n", " ") : "");
            if (row) label.setColor(row->color);
        }
    }
}

void DevGrid::onTouch(TouchEvent& event) {
    // Dragging from 100 up to 78 adds one row, so the content follows the finger.
    if (const Touch* drag = event.getTouch(*this, TouchPhase::Moved))
        scrollTo(first_ + (globalToLocal(drag->previousPosition()).y - drag->getLocation(*this).y) / ROW);

    const Touch* tap = event.getTouch(*this, TouchPhase::Ended);
    // A drag ends with a lifted finger too, so a gesture that ends more than 8 above or below its
    // start is not a tap.
    if (!tap || std::abs(tap->position().y - tap->startPosition().y) > DRAG_PIXELS) return;
    const int line = toInt(tap->getLocation(*this).y / ROW) - 1, index = toInt(first_) + line;
    if (line < 0 || index >= int(rows_.size())) return;
    // The signals come last, so a listener that calls setRows() is not undone by the scrollTo()
    // here. A second tap on the same row sends clicked alone.
    const bool changed = std::exchange(selected_, index) != index;
    scrollTo(first_);
    clicked(index);
    if (changed) selectionChanged(index);
}

}
