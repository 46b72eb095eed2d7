#pragma once

#include "game/managers/Fwd.h"
#include "game/view/kit/ScrollList.h"
#include "game/view/windows/WindowMediator.h"

namespace game::net::regions {
struct Location;
}

namespace game::view {

using ClanBadgeWindowView = WindowView;
using ClanLocationsWindowView = WindowView;

/// A list of which one tap picks an item, for the callback in its `ClanPickerData`.
class ClanPickerMediator : public WindowMediator {
public:
    static void describe(Describe<ClanPickerMediator>& type);

protected:
    void createPicker(const LayoutReference& layout, std::string_view titleKey);
    EventListener selectHandler() { return {this, &ClanPickerMediator::onSelectHandler}; }

private:
    /// The event's data is the item's value.
    void onSelectHandler(Event& event);
};

class ClanBadgeWindowPlacaholder : public ChoiceRow<std::string> {
public:
    using ChoiceRow::ChoiceRow;

    void update(const std::string& badgeName);
};

/// Every emblem, in a grid.
class ClanBadgeWindowMediator : public ClanPickerMediator {
public:
    static void describe(Describe<ClanBadgeWindowMediator>& type);

private:
    void onMediate() override;
    void onOpen() override;

    Weak<ClanBadgeManager> badges_;
    ScrollList<ClanBadgeWindowPlacaholder> cells_;
};

class ClanLocationsWindowPlaceholder : public ChoiceRow<std::string> {
public:
    using ChoiceRow::ChoiceRow;

    void update(const regions::Location& region, bool isCurrent);
};

/// The regions, with the caller's present one marked.
class ClanLocationsWindowMediator : public ClanPickerMediator {
public:
    static void describe(Describe<ClanLocationsWindowMediator>& type);

private:
    void onMediate() override;
    void onOpen() override;

    Weak<ClanManager> clans_;
    ScrollList<ClanLocationsWindowPlaceholder> rows_;
};

}
