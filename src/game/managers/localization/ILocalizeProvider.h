#pragma once

#include "game/Prelude.h"

namespace game::managers {

class ILocalizeProvider : public virtual Object {
public:
    /// The current language's text, or the key itself when there is none.
    virtual std::string localize(std::string_view key) const = 0;
};

}
