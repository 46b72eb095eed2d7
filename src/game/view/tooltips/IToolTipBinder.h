#pragma once

#include "game/Prelude.h"

namespace game::view {

/// What a mouse shows over an object. Only the very object that takes the touch counts, not those around it.
class IToolTipBinder : public virtual Object {
public:
    using Format = std::function<std::string(const std::string& text)>;

    /// Without a key there is only the glow. `everyFrame` keeps rewriting the text while it shows.
    virtual void bind(DisplayObject& target, std::string_view localizeKey = {}, Format format = {},
                      bool everyFrame = false, bool highLight = true, uint32_t highLightColor = 0xFFFFFF) = 0;
};

}
