#pragma once

#include "game/managers/Fwd.h"
#include "game/managers/windows/WindowData.h"
#include "game/view/kit/RowList.h"

namespace game::records {
struct CardRecord;
}

namespace game::view {

class ViewKit;

/// Opens a window whose way back is the window current on the windows layer, without its data; none when there is none.
void openOverCurrent(WindowsManager& windows, const WindowId& id, Ref<WindowData> data);

/// A small tile of a card in somebody's deck. A tap dispatches "open", with the tile.
class JournalCard : public ListRow {
public:
    static constexpr std::string_view OPEN = "open";

    /// The tile's display tree; the whole of it is the button.
    explicit JournalCard(Elements container);

    Container& container() const { return view(); }
    /// Common, its level in the common colour, and no frame or badge.
    void setDefault();
    /// The card's id, rarity, picture and level, as `show` puts them.
    void show(const CardRecord& card, int level);

    int cardType() const { return cardType_; }
    /// Shows the frame and badge of the rarity, and colours the level; the same rarity again changes nothing.
    void setCardType(int cardType);
    /// A picture that is not there leaves the one there is.
    void setIcon(std::string_view texture) const { ui().setTexture("icon", texture); }
    /// The level as the tile writes it.
    void setLevel(const std::string& text) const { ui().setText("level", text); }
    void removeFromContainer() const { view().cutFromParent(); }

    /// What a tap passes on.
    int id = 0, level = 0;

private:
    void showRarity(int cardType, bool visible) const;

    int cardType_ = 0;
};

/// The spare tiles of the battle rows, shared by every side of every row; the one returned last is handed out first.
/// A tile belongs to the game that made it, so a game takes back only its own, and its own go when it ends. One lives
/// in each game's views.
class JournalCardFactory : public Object {
public:
    static void describe(Describe<JournalCardFactory>& type);

    JournalCardFactory() = default;
    JournalCardFactory(const JournalCardFactory&) = delete;
    JournalCardFactory& operator=(const JournalCardFactory&) = delete;
    ~JournalCardFactory() override;

    /// A spare tile of this game, or a new one whose tap describes its card over the current window.
    Ref<JournalCard> fromPool();
    /// The tile must be off its box.
    void toPool(JournalCard& tile);
    /// The spare tiles of every game.
    static std::size_t size();

private:
    Ref<JournalCard> create();

    Weak<ViewKit> kit_;
    Weak<WindowsManager> windows_;
};

}
