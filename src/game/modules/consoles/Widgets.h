#pragma once

#include "game/Prelude.h"
#include "stage/display/SizedContainer.h"

// The few plain widgets of the developers' tools. They need no assets, only the default font.
namespace game::modules {

/// A box of one colour.
class DevPanel : public stage::SizedContainer {
public:
    static constexpr double FONT_SIZE = 15, ROW = 22, GAP = 6, BUTTON_HEIGHT = 34;

    explicit DevPanel(std::uint32_t color, double alpha = 1);

    static void place(stage::SizedContainer& widget, const Rect& where);
    TextLabel& addLabel(const std::string& name, const std::string& text = {});
    DevPanel& addButton(const std::string& label, const Listener<>& onClick);
    TextEntry& addInput(const std::string& name, const std::string& text = {});

protected:
    /// Places what is inside, whenever the size changes.
    virtual void arrange(double /*width*/, double /*height*/) {}
    void boxChanged() final;

private:
    Weak<SolidRect> back_;
};

/// A panel that covers the native stage, magnified on tall screens unless it says otherwise. While any is shown, the
/// game takes no touches.
class DevOverlay : public DevPanel {
public:
    using DevPanel::DevPanel;

protected:
    void enteredStage() override;
    void leavingStage() override;
    virtual bool magnified() const { return true; }

private:
    void fit();
};

/// Rows of one-line cells under their headings, scrolled by finger or wheel. Only the rows in view have labels.
class DevGrid : public DevPanel {
public:
    struct Column {
        std::string heading;
        double share;
    };
    struct Row {
        std::vector<std::string> cells;
        std::uint32_t color = 0xFFFFFF;
    };

    explicit DevGrid(std::vector<Column> columns);

    const std::vector<Row>& rows() const { return rows_; }
    /// Forgets the selection, and keeps the scroll position where it can.
    void setRows(std::vector<Row> rows);
    bool isAtEnd() const { return first_ >= lastFirst(); }
    void scrollToEnd() { scrollTo(lastFirst()); }

    /// Each carries the row's index.
    Signal<int> clicked, selectionChanged;

private:
    void arrange(double width, double height) override;
    int rowsInView() const;
    double lastFirst() const { return std::max(0, int(rows_.size()) - rowsInView()); }
    void scrollTo(double first);
    void onTouch(TouchEvent& event);

    std::vector<Column> columns_;
    std::vector<Row> rows_;
    Weak<SolidRect> highlight_;
    Weak<Container> cells_;
    double first_ = 0;
    int selected_ = -1;
};

}
