#pragma once

#include "game/managers/windows/WindowData.h"

namespace game::view {

/// A question, as three text keys, and what to do when the player says yes.
class ConfirmationData : public WindowData {
public:
    ConfirmationData(std::string_view titleKey, std::string_view descriptionKey, std::string_view buttonKey,
                     Listener<> onConfirm)
        : title(titleKey), description(descriptionKey), buttonText(buttonKey), callBack(std::move(onConfirm)) {}

    /// Without a callback, the caller has made a mistake.
    void invoke() const {
        if (!callBack) throw ArgumentError("a confirmation of \"" + title + "\" has nothing to run");
        callBack();
    }
    Ref<WindowData> copy() const override { return make<ConfirmationData>(title, description, buttonText, callBack); }

    const std::string title, description, buttonText;
    const Listener<> callBack;
};

}
