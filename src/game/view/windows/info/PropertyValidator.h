#pragma once

#include "game/managers/Fwd.h"

namespace game::records {
struct CardRecord;
}

namespace game::view {

/// One property of a card, as it is shown.
struct PropertyText {
    std::string value;
    /// What the next level adds; nothing for a property that does not grow.
    int gain = 0;

    bool operator==(const PropertyText&) const = default;
};

/// Words one property of a card at a level.
using PropertyValidator = std::function<PropertyText(const CardRecord&, int level, ILocalizeProvider&)>;

/// Null for a key that is no `CardProperty`.
const PropertyValidator* findPropertyValidator(std::string_view key);

}
