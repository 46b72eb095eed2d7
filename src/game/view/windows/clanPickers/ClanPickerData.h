#pragma once

#include "game/managers/windows/WindowData.h"

namespace game::view {

/// Who gets a picker's choice. It is called after the picker has stepped back, and not at all when that is dismissed.
class ClanPickerData : public WindowData {
public:
    using Callback = Listener<const std::string&>;

    explicit ClanPickerData(Callback onChoice) : callBack(std::move(onChoice)) {}

    void invoke(const std::string& choice) const { callBack(choice); }
    Ref<WindowData> copy() const override { return make<ClanPickerData>(callBack); }

    const Callback callBack;
};

/// The choice is an emblem's name.
using ClanBadgeWindowData = ClanPickerData;

/// The choice is a region's key.
class ClanLocationsWindowData : public ClanPickerData {
public:
    ClanLocationsWindowData(std::string_view current, Callback onChoice)
        : ClanPickerData(std::move(onChoice)), location(current) {}

    Ref<WindowData> copy() const override { return make<ClanLocationsWindowData>(location, callBack); }

    /// The one that the list marks.
    const std::string location;
};

}
