#pragma once

#include "game/managers/Fwd.h"
#include "game/records/Record.h"
#include "game/view/kit/Entrances.h"
#include "game/view/kit/ScrollList.h"
#include "game/view/waiting/WaitingManager.h"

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

/// One leaderboard on a page. Its rows are built a few in each frame, and until they all are the page shows a spinner.
/// Each list has its own steps, so two can be under way at once.
template <class Row>
class TopList : public Object {
public:
    static constexpr int STEPS_PER_FRAME = 15;
    static constexpr double ROW_GAP = 6, ROWS_PER_SECOND = 30;

    /// What to do with the spinner while the rows are built.
    enum class Waiting { UNTIL_BUILT, UNTIL_FILLED };

    TopList(const Elements& page, Elements::Path scroll, WaitingManager& waiting, const Listener<int>& onSelect,
            Waiting spinner = Waiting::UNTIL_BUILT)
        : page_(page), waiting_(waiting), rows_(page.at(scroll), "box", Row::layout(), onSelect),
          stages_(make<StagedFill>(page.kit().juggler(), STEPS_PER_FRAME)), spinner_(spinner) {
        rows_.pane().setVisible(false);
    }

    /// Hide the page's other list first: they share the spinner.
    void show() {
        shown_ = true;
        rows_.pane().setVerticalScrollPosition(0);
        rows_.pane().setVisible(ready_);
        rows_.pane().setTouchable(ready_);
        if (!ready_) return waiting_->showWait(page_.root());
        waiting_->hideWait(page_.root());
        fadeInChildren(rows_.box(), ROWS_PER_SECOND, page_.kit().juggler());
    }

    void hide() {
        rows_.pane().setVisible(false);
        rows_.pane().setTouchable(false);
        if (std::exchange(shown_, false)) waiting_->hideWait(page_.root());
    }

    /// Its rows are out of date, and stay unseen until the next fill.
    void expire() {
        ready_ = false;
        stages_->cancel();
    }

    /// An answer without a list changes nothing.
    void fill(const std::optional<RecordList<typename Row::Entry>>& entries, std::optional<int> ownId) {
        if (!entries) return;
        if (spinner_ == Waiting::UNTIL_FILLED && shown_) waiting_->hideWait(page_.root());
        rows_.fill(*stages_, *entries, [ownId](Row& row, const auto& entry) { row.update(*entry, ownId); });
        stages_->enqueue([this] { rows_.stack(ROW_GAP); });
        stages_->start({this, &TopList::onBuilt});
    }

private:
    void onBuilt() {
        ready_ = true;
        if (shown_) show();
    }

    Elements page_;
    Weak<WaitingManager> waiting_;
    ScrollList<Row> rows_;
    Ref<StagedFill> stages_;
    Waiting spinner_;
    bool shown_ = false, ready_ = false;
};

}
