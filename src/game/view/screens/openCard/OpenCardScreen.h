#pragma once

#include "game/managers/cards/CardLevelManagerBehaviour.h"
#include "game/view/kit/RowList.h"
#include "game/view/screens/ScreenFit.h"

#include <deque>

namespace game::managers {
struct CardLevelChange;
}

namespace game::view {

/// A property that the new level has raised: its former value, and the rise.
class OpenCardProperty : public ListRow {
public:
    /// Between the value and its rise.
    static constexpr double OFFSET = 6;

    OpenCardProperty();
    ~OpenCardProperty() override;

    /// The row's layout.
    Container& container() const { return view(); }
    /// Its elements are looked up in that layout from now on.
    void setContainer(Elements layout) { setUi(std::move(layout)); }
    void setTitle(const std::string& text) const { ui().setText("title", text); }
    /// The rise stays just right of it.
    void setValue(const std::string& text) const;
    void setBonusValue(const std::string& text) const;
    /// An empty one changes nothing.
    void setIcon(const Ref<Texture>& texture) const;
    /// Grows in from half its height, after a quarter of a second for each row above it.
    void animate(int index) const;
    void removeFromContainer() const;
    /// The clock of its entrance.
    Juggler& juggler() const { return *juggler_; }
    void setJuggler(Juggler& clock) { juggler_ = clock; }

    void show(const CardLevelChange& change, int index);

private:
    Weak<Juggler> juggler_;
    /// Of its entrance, each time it is filled.
    Ref<Tween> tween_;
};

class OpenCardView : public ScreenView {
public:
    OpenCardView();
    ~OpenCardView() override;

    std::string title() const { return ui().text("title").text(); }
    void setTitle(const std::string& text) const { ui().setText("title", text); }
    /// An empty one changes nothing.
    void setCardTexture(const Ref<Texture>& texture) const;
    /// The bar of copies held against those needed; animated, it fills from nothing.
    void setProgress(int current, int total, bool animate = false);
    void setDefaults() { setProgress(0, 1); }
    /// The clock of its animations.
    Juggler& juggler() const { return *juggler_; }
    void setJuggler(Juggler& clock) { juggler_ = clock; }
    DisplayObject& particle() const { return ui()["particle"]; }

protected:
    void onSetContent() override;
    bool updateContentViewSize() override;

private:
    Elements ui() const { return contentLayout(*this); }
    void showProgress(double value) const;

    Weak<Juggler> juggler_;
    Ref<Tween> fill_;
    double fullWidth_ = 0;
    int total_ = 1, scaleEnd_ = 1;
};

/// Presents each card that was found or upgraded, until a tap asks for the next.
class OpenCardMediator : public IMediator {
public:
    static void describe(Describe<OpenCardMediator>& type);

    static constexpr double PROPERTY_HEIGHT = 97, GAP = 58;

    void mediate(Object& target) override;
    void unmediate() override;

    /// Shows the card after those before it. After the last, it calls `CardLevelManagerBehaviour::complete`.
    virtual void enqueue(int cardId);
    /// Shows that card now. One without a record leaves the screen as it is.
    void setCard(int id);
    /// The rows of the properties that the card's new level raised.
    void setProperties(const std::vector<CardLevelChange>& changes);

private:
    void onTap();
    /// Takes the first card that waits.
    void showNext();

    Weak<ViewKit> kit_;
    Weak<CardManager> cards_;
    Weak<CardRecordMap> records_;
    Weak<CardUpgradeRecordMap> upgrades_;
    Weak<CardPropertiesManager> properties_;
    Weak<CardLevelManagerBehaviour> behaviour_;
    Weak<OpenCardView> view_;
    RowList<OpenCardProperty> rows_;
    /// Those still to be shown, first in, first out.
    std::deque<int> queue_;
    /// -1 while none is.
    int shownId_ = -1;
};

}
