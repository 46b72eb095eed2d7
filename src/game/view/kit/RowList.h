#pragma once

#include "game/utils/QueueExcuter.h"
#include "game/view/kit/Elements.h"
#include "game/view/utils/LayoutSupport.h"
#include "stage/animation/Juggler.h"

namespace game::view {

/// One row or tile of a list. A subclass wires its buttons in its constructor, and sets all that it shows each time it
/// is filled: it has shown other items before.
class ListRow : public EventDispatcher {
public:
    explicit ListRow(Elements ui) : ui_(std::move(ui)) {}

    const Elements& ui() const { return ui_; }
    Container& view() const { return ui_.root(); }

protected:
    /// For a row that is given its layout after it is made.
    void setUi(Elements ui) { ui_ = std::move(ui); }

private:
    Elements ui_;
};

/// Spreads the building of a long list over frames.
class StagedFill final : public IAnimatable {
public:
    StagedFill(Juggler& clock, int stepsPerFrame) : clock_(clock), stepsPerFrame_(stepsPerFrame) {}

    void enqueue(std::function<void()> step) { steps_.enqueue(std::move(step)); }
    /// `done` runs in the first frame in which the steps run out.
    void start(Listener<> done);
    /// Drops the steps that have not run.
    void cancel();
    bool isRunning() const { return bool(done_); }

    void advanceTime(double) override;

private:
    Weak<Juggler> clock_;
    int stepsPerFrame_;
    QueueExcuter steps_;
    Listener<> done_;
};

/// The rows in a box, refilled in place. Those left over wait in a pool. A `Row` is anything with a `view()`.
template <class Row = ListRow>
class RowList {
public:
    using Rows = std::vector<Ref<Row>>;

    /// What becomes of the rows left over: cut from the box, or hidden in it.
    enum class Spares { CUT, HIDE };

    RowList() = default;
    RowList(Container& box, std::function<Ref<Row>()> makeRow, Spares spares = Spares::CUT)
        : box_(box), makeRow_(std::move(makeRow)), spares_(spares) {}

    /// Calls `update(row, item)` for each item, and leaves no further rows.
    template <class Items, class Update>
    void fill(const Items& items, Update update) {
        size_t count = 0;
        for (const auto& item : items)
            std::invoke(update, obtain(count++), item);
        truncate(count);
    }

    /// The same as steps, one for each item and one for the rows left over, in place of any that are waiting.
    template <class Items, class Update>
    void fill(StagedFill& stages, const Items& items, Update update) {
        stages.cancel();
        size_t count = 0;
        for (const auto& item : items)
            stages.enqueue([this, update, item, index = count++] { std::invoke(update, obtain(index), item); });
        stages.enqueue([this, count] { truncate(count); });
    }

    /// The row at that index; the list grows to have one.
    Row& obtain(size_t index) {
        while (size_ <= index) {
            if (size_ == rows_.size()) rows_.push_back(makeRow_());
            Container& view = rows_[size_++]->view();
            if (spares_ == Spares::HIDE) view.setVisible(true);
            if (view.parent() != box_.get()) box_->insert(&view);
        }
        return *rows_[index];
    }

    void truncate(size_t count) {
        while (size_ > count) {
            Container& view = rows_[--size_]->view();
            spares_ == Spares::HIDE ? view.setVisible(false) : box_->cut(&view);
        }
    }

    size_t size() const { return size_; }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.begin() + std::ptrdiff_t(size_); }

private:
    Weak<Container> box_;
    std::function<Ref<Row>()> makeRow_;
    Spares spares_ = Spares::CUT;
    /// Those from `size_` on are the pool.
    Rows rows_;
    size_t size_ = 0;
};

/// Stacks the box's children from the top and makes it that tall. A scroll pane around it measures it again. By default
/// the rows keep their x.
void stackRows(SpriteBox& box, double gap, std::string_view hAlign = AlignLayout::NONE);

}
