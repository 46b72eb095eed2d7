#pragma once

#include "common/system/Pool.h"
#include "game/managers/Fwd.h"
#include "game/records/Record.h"
#include "game/view/kit/Entrances.h"
#include "game/view/kit/RowList.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/utils/LayoutSupport.h"
#include "game/view/waiting/WaitingManager.h"
#include "stage/controls/ScrollPane.h"

namespace game::view {

/// One kind of leaderboard, asked for until it has come once in this opening of the window.
class TopFeed : public Object {
public:
    static void describe(Describe<TopFeed>& type);

    struct Kind {
        int ratingType;
        bool isPastSeason;
        /// The `TopEvent` that announces it.
        std::string_view event;
    };

    TopFeed(Kind kind, Listener<> onArrival) : kind_(kind), onArrival_(std::move(onArrival)) {}

    void fetch();
    bool arrived() const { return arrived_; }
    void setArrived(bool arrived) { arrived_ = arrived; }
    void expire() { arrived_ = false; }

private:
    void onAnswer();

    Weak<TopManager> tops_;
    Weak<ServerRequest> request_;
    Kind kind_;
    Listener<> onArrival_;
    bool arrived_ = false;
};

/// The spare rows of the lists of one part of the leaderboards; the one given back last goes out first.
template <class Row>
class TopRowPool : public Object {
public:
    explicit TopRowPool(std::function<Ref<Row>()> makeRow) : makeRow_(std::move(makeRow)) {}

    /// A spare row, or a new one.
    Ref<Row> take() {
        Ref<Row> row = spares_.take();
        return row ? row : makeRow_();
    }
    /// The row must be off its box.
    void give(Ref<Row> row) { spares_.put(std::move(row)); }
    size_t size() const { return spares_.size(); }

private:
    std::function<Ref<Row>()> makeRow_;
    common::system::Pool<Row> spares_;
};

/// One leaderboard: a scroll pane whose box holds the part's own children (a panel, a header) and, after them, the
/// rows. Its rows are built in steps, a few in each frame, on the step queue of its part, which the part's other list
/// may share.
template <class Row>
class TopList : public Object {
public:
    using Entries = RecordList<typename Row::Entry>;

    static constexpr int STEPS_PER_FRAME = 15;
    static constexpr double ROW_GAP = 6, ROWS_PER_SECOND = 30;

    /// Builds on that queue, or, without one, on a queue of its own.
    TopList(const Elements& part, Elements::Path scroll, TopRowPool<Row>& pool, Ref<StagedFill> stages = {})
        : pane_(part.get<ScrollPane>(scroll)), box_(part.at(scroll).box("box")), pool_(pool),
          stages_(stages ? std::move(stages) : make<StagedFill>(part.kit().juggler(), STEPS_PER_FRAME)),
          juggler_(part.kit().juggler()), layout_(ROW_GAP, AlignLayout::NONE, AlignLayout::NONE) {
        pane_->setVisible(false);
    }

    ScrollPane& pane() const { return *pane_; }
    SpriteBox& box() const { return *box_; }
    /// In display order.
    const std::vector<Ref<Row>>& rows() const { return rows_; }

    /// Seen and touchable, or neither.
    void setShown(bool shown) const {
        pane_->setVisible(shown);
        pane_->setTouchable(shown);
    }
    /// Stops a running scroll at the top.
    void toTop() const { pane_->setVerticalScrollPosition(0); }
    /// Each child of the box in turn.
    void fadeIn() const { fadeInChildren(*box_, ROWS_PER_SECOND, *juggler_); }

    /// Drops the steps of the queue that have not run, and builds the rows of these entries. `done` runs in the first
    /// frame in which the steps run out. An answer without a list changes nothing, and answers false.
    bool fill(const std::optional<Entries>& entries, const Listener<>& done) {
        if (!entries) return false;
        stages_->cancel();
        toTop();
        queue(*entries);
        stages_->start(done);
        return true;
    }

    /// Queues, behind any steps already waiting, one step for each entry, one that gives the rows left over back to the
    /// pool and one that stacks the box.
    void queue(const Entries& entries) {
        unfinished_ = entries;
        size_t count = 0;
        for (const Ref<typename Row::Entry>& entry : entries)
            stages_->enqueue([this, entry, index = count++] { obtain(index).update(entry); });
        stages_->enqueue([this, count] { truncate(count); });
        stages_->enqueue([this] {
            stack();
            unfinished_.reset();
        });
    }

    /// The entries of a fill whose last step has not run.
    const std::optional<Entries>& unfinished() const { return unfinished_; }

private:
    Row& obtain(size_t index) {
        if (index == rows_.size()) {
            rows_.push_back(pool_->take());
            box_->insert(&rows_.back()->content());
        }
        return *rows_[index];
    }

    void truncate(size_t count) {
        while (rows_.size() > count) {
            Ref<Row> spare = std::move(rows_.back());
            rows_.pop_back();
            box_->cut(&spare->content());
            pool_->give(std::move(spare));
        }
    }

    void stack() {
        layout_.validate(*box_);
        box_->setContentHeight(layout_.lastCalculatedHeight());
        pane_->readjustLayout();
    }

    Weak<ScrollPane> pane_;
    Weak<SpriteBox> box_;
    Weak<TopRowPool<Row>> pool_;
    Ref<StagedFill> stages_;
    Weak<Juggler> juggler_;
    VerticalLayoutSupport layout_;
    std::vector<Ref<Row>> rows_;
    std::optional<Entries> unfinished_;
};

/// The global and the local list of a part, which share their spare rows and one step queue. The selected one is
/// shown; while it waits for its answer or is being built, a spinner turns over the part in its place.
template <class Row>
class GlobalLocalLists : public Object {
public:
    enum Side { GLOBAL, LOCAL };

    GlobalLocalLists(const Elements& part, Elements::Path globalScroll, Elements::Path localScroll,
                     WaitingManager& waiting, std::function<Ref<Row>()> makeRow)
        : part_(part), waiting_(waiting), pool_(make<TopRowPool<Row>>(std::move(makeRow))),
          stages_(make<StagedFill>(part.kit().juggler(), TopList<Row>::STEPS_PER_FRAME)),
          lists_{make<TopList<Row>>(part, globalScroll, *pool_, stages_),
                 make<TopList<Row>>(part, localScroll, *pool_, stages_)} {}

    TopList<Row>& list(Side side) const { return *lists_[side]; }
    Side selected() const { return selected_; }
    const TopRowPool<Row>& pool() const { return *pool_; }

    /// Selects that list and shows it, or, until its answer of this opening has come, asks for it under the spinner.
    void show(Side side, TopFeed& feed) {
        selected_ = side;
        list(side == GLOBAL ? LOCAL : GLOBAL).setShown(false);
        TopList<Row>& shown = list(side);
        shown.setShown(true);
        shown.toTop();
        hideWait();
        if (feed.arrived()) return shown.fadeIn();
        feed.fetch();
        shown.setShown(false);
        waiting_->showWait(part_.root());
    }

    /// When the steps run out, the list selected by then is shown. The fill drops the steps still waiting; when some
    /// of them were the other list's, its fill starts again behind this one, since it would stay half built until its
    /// next answer.
    void fill(Side side, const std::optional<typename TopList<Row>::Entries>& entries) {
        TopList<Row>& other = list(side == GLOBAL ? LOCAL : GLOBAL);
        const std::optional<typename TopList<Row>::Entries> cut = other.unfinished();
        if (!list(side).fill(entries, {this, &GlobalLocalLists::onBuilt}) || !cut) return;
        other.queue(*cut);
    }

    void hideWait() const { waiting_->hideWait(part_.root()); }

private:
    void onBuilt() {
        TopList<Row>& shown = list(selected_);
        shown.setShown(true);
        hideWait();
        shown.fadeIn();
    }

    Elements part_;
    Weak<WaitingManager> waiting_;
    Ref<TopRowPool<Row>> pool_;
    Ref<StagedFill> stages_;
    std::array<Ref<TopList<Row>>, 2> lists_;
    Side selected_ = GLOBAL;
};

/// A new row of a leaderboard, made as its pool needs one: injected, set up, and its tap passed on.
template <class Row>
Ref<Row> makeTopRow(const ViewKit& kit, const EventListener& onTap) {
    const Ref<Row> row = kit.create<Row>();
    row->initialize();
    row->addEventListener(Event::TRIGGERED, onTap);
    return row;
}

}
