#pragma once

#include "game/managers/windows/WindowData.h"

namespace game::view {

/// Who gets a picker's choice. It is called after the picker has stepped back, and not at all when that is dismissed.
class ClanPickerData : public WindowData {
public:
    using Callback = Listener<const std::string&>;

    explicit ClanPickerData(Callback onChoice) : callBack(std::move(onChoice)) {}

    /// Keeps the choice, for `invoke`.
    virtual void choose(const std::string& choice) = 0;
    /// Hands the choice to the callback.
    virtual void invoke() const = 0;

    const Callback callBack;
};

/// The choice is an emblem's name.
class ClanBadgeWindowData : public ClanPickerData {
public:
    using ClanPickerData::ClanPickerData;

    void choose(const std::string& choice) override { badgeName = choice; }
    void invoke() const override { callBack(badgeName.value_or("")); }
    Ref<WindowData> copy() const override { return make<ClanBadgeWindowData>(callBack); }

    /// None until a choice.
    std::optional<std::string> badgeName;
};

/// The choice is a region's key.
class ClanLocationsWindowData : public ClanPickerData {
public:
    ClanLocationsWindowData(std::string_view current, Callback onChoice)
        : ClanPickerData(std::move(onChoice)), location(current) {}

    void choose(const std::string& choice) override { location = choice; }
    void invoke() const override { callBack(location); }
    Ref<WindowData> copy() const override { return make<ClanLocationsWindowData>(location, callBack); }

    /// The one that the list marks, and then the one chosen.
    std::string location;
};

}
