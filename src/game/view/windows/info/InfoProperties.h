#pragma once

#include "game/view/kit/Elements.h"

namespace game::records {
struct CardIcon;
struct CardRecord;
}

namespace game::view {

struct PropertyText;

/// One row of the grid: an icon, a title, a value and perhaps a gain.
class InfoProperty {
public:
    explicit InfoProperty(Elements row);

    /// A gain shows only when it is above 0.
    void update(const CardIcon& property, const PropertyText& text) const;
    void hide() const { ui_.show({}, false); }

private:
    Elements ui_;
    double valueRoom_;
};

/// The properties that a card's record lists, in the rows that are the children of a grid.
class InfoProperties {
public:
    static constexpr size_t MAX_PROPERTIES = 10;

    InfoProperties() = default;
    explicit InfoProperties(const Elements& grid);

    /// Answers the height of the rows that it filled.
    double update(const CardRecord& card, int level, bool showGains) const;

private:
    Elements grid_;
    std::vector<InfoProperty> slots_;
};

}
