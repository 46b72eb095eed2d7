#pragma once

#include "stage/animation/Juggler.h"
#include "stage/controls/LayoutPanel.h"
#include "stage/controls/ScrollAxis.h"

#include <deque>

namespace stage::controls {

/// Scrolls its children by touch and wheel. They live in its view port, but are inserted, cut and found through the
/// pane. Of nested panes, the innermost that can scroll in the direction of a drag takes it.
///
/// Its motion runs on the main clock.
class ScrollPane : public Control, public IAnimatable {
public:
    /// The position has changed, or the pane was laid out anew.
    static constexpr std::string_view SCROLL = "scroll";
    /// It has come to rest. Every `scrollTo...` is answered by one, unless a later one takes over.
    static constexpr std::string_view SCROLL_COMPLETE = "scrollComplete";
    static constexpr std::string_view BEGIN_INTERACTION = "beginInteraction";
    static constexpr std::string_view END_INTERACTION = "endInteraction";

    /// `Auto` follows the finger where the content is larger than the pane, along the direction of its layout.
    enum class Policy { Auto, On, Off };
    /// What a side follows that was not set.
    enum class AutoSizeMode { Content, Stage };

    static void describe(Describe<ScrollPane>& type);

    ScrollPane();

    LayoutPanel& viewPort() const { return *viewPort_; }
    const Ref<ItemLayout>& layout() const { return viewPort_->layout(); }
    void setLayout(Ref<ItemLayout> layout) { viewPort_->setLayout(std::move(layout)); }
    /// Lays out and measures the content now.
    void readjustLayout();

    /// These two are on unless switched off.
    bool clipContent() const { return clipContent_; }
    void setClipContent(bool clip) { clipContent_ = clip; }
    bool hasElasticEdges() const { return elastic_; }
    void setHasElasticEdges(bool elastic) { change(elastic_, elastic); }

    bool snapToPages() const { return snapToPages_; }
    void setSnapToPages(bool snap) { change(snapToPages_, snap); }
    /// The pane's own size while set to 0.
    double pageWidth() const { return pageSize_.x > 0 ? pageSize_.x : localBounds().width; }
    double pageHeight() const { return pageSize_.y > 0 ? pageSize_.y : localBounds().height; }
    void setPageWidth(double width) { change(pageSize_.x, width); }
    void setPageHeight(double height) { change(pageSize_.y, height); }

    AutoSizeMode autoSizeMode() const { return autoSizeMode_; }
    void setAutoSizeMode(AutoSizeMode mode) { change(autoSizeMode_, mode); }
    Policy horizontalScrollPolicy() const { return across_.policy; }
    Policy verticalScrollPolicy() const { return down_.policy; }
    void setHorizontalScrollPolicy(Policy policy) { across_.policy = policy; }
    void setVerticalScrollPolicy(Policy policy) { down_.policy = policy; }

    /// Stretched behind the content; it does not scroll.
    DisplayObject* backgroundSkin() const { return background_.get(); }
    void setBackgroundSkin(Ref<DisplayObject> skin);
    /// Hides the skin while the content covers the pane.
    bool autoHideBackground() const { return autoHideBackground_; }
    void setAutoHideBackground(bool hide) { change(autoHideBackground_, hide); }

    double horizontalScrollPosition() const { return across_.position(); }
    double verticalScrollPosition() const { return down_.position(); }
    void setHorizontalScrollPosition(double position) { scrollToPosition(position, NaN); }
    void setVerticalScrollPosition(double position) { scrollToPosition(NaN, position); }
    double maxHorizontalScrollPosition() const;
    double maxVerticalScrollPosition() const;
    /// During an animated scroll, the page that it is heading for.
    int horizontalPageIndex() const { return across_.pageIndex(); }
    int verticalPageIndex() const { return down_.pageIndex(); }
    /// Of the animated scroll that is running; 0 when there is none.
    double horizontalProgress() const { return across_.progress(); }
    double verticalProgress() const { return down_.progress(); }
    bool isScrolling() const { return scrolling_; }

    // No time means at once. A position of NaN, or a page of -1, leaves its axis alone. Off the stage, where the
    // content may not be complete yet, the scroll waits until the pane is shown or validated.
    void scrollToPosition(double x, double y, double seconds = 0);
    void scrollToPageIndex(int horizontal, int vertical, double seconds = 0);

    void advanceTime(double seconds) override;

protected:
    Point arrange() override;
    void commit() override;
    void leavingStage() override { letGo(); }
    void drawContent(Painter& painter) override;
    DisplayObject* hitContent(Point point) override;

private:
    struct Axis : ScrollAxis {
        Policy policy = Policy::Auto;
    };
    struct Request {
        Point target;
        bool byPage;
        double seconds;
    };
    struct Sample {
        double time;
        double travelled;
    };

    template <class T>
    void change(T& field, T value) {
        if (std::exchange(field, value) != value) invalidate();
    }

    void request(const Request& request);
    void carryOut(const Request& request);
    bool follows(const Axis& axis) const;
    void onTouch(TouchEvent& event);
    void onWheel(MouseEvent& event);
    void beginDrag(Touch& touch);
    void drag(const Touch& touch);
    double dragVelocity() const;
    void letGo(double velocity = 0);
    /// Moves the view port to where the axes are, and tells of it.
    void report(bool evenIfUnmoved = false);

    Ref<LayoutPanel> viewPort_;
    Ref<DisplayObject> background_;
    Axis across_, down_;
    Point pageSize_;
    AutoSizeMode autoSizeMode_ = AutoSizeMode::Content;
    bool clipContent_ = true;
    bool elastic_ = true;
    bool snapToPages_ = false;
    bool autoHideBackground_ = false;

    std::optional<Request> waiting_;
    Weak<Juggler> clock_;
    bool scrolling_ = false;
    Weak<Touch> finger_;
    Axis* dragged_ = nullptr;
    /// The last moments of the drag.
    std::deque<Sample> samples_;
};

}
