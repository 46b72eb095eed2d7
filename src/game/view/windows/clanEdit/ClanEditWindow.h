#pragma once

#include "game/managers/Fwd.h"
#include "game/view/clans/ClanSettingsForm.h"
#include "game/view/windows/WindowMediator.h"

namespace game::view {

/// Stands for one round of editing. A picker returns to the window with the same object, and that keeps the edits.
class ClanEditorWindowData : public WindowData {
public:
    Ref<WindowData> copy() const override { return make<ClanEditorWindowData>(); }
};

/// The five rows of a clan's settings. Each button tells the mediator of its click, drags included.
class ClanEditWindowView : public WindowView, public ClanSettingsEvents {
public:
    static void describe(Describe<ClanEditWindowView>& type);

    /// How often a held trophies button steps again, first after the press.
    static constexpr double POINTS_REPEAT_DELAY = CLAN_POINTS_REPEAT_SECONDS;

    using WindowView::WindowView;

    void setContent(const Elements& layout) override;

    Elements headerBox() const { return ui().at("headerBox"); }
    TextEntry& inputText() const;

    void setTextDescriptionMaxChars(int count) const;
    void iconClanGerb(std::string_view texture) const;
    /// Takes a text key.
    void buttonBoxButtonValue(std::string_view key) const;
    /// True shows the button in colour, false in grey; it still takes taps.
    void clanPointsBoxcountBoxButtonLeft(bool enabled) const;
    void clanPointsBoxcountBoxButtonRight(bool enabled) const;
};

/// Changes the settings of the clan that the clan window was showing: the player's own.
class ClanEditWindowMediator : public WindowMediator {
public:
    static constexpr int TROPHY_STEP = 100, MAX_CLAN_TYPE = 2;

    static void describe(Describe<ClanEditWindowMediator>& type);

    void onSelectBadge(const std::string& name);
    void onSelectLocation(const std::string& key);

private:
    void onMediate() override;
    void onOpen() override;
    void drawContent();
    void updateClanPoints();
    void updateClanType();

    void onClanTypeButtonLeft();
    void onClanTypeButtonRight();
    void onClanPointsButtonLeft();
    void onClanPointsButtonRight();
    void onSelectBadgeButton();
    void onSelectLocationButton();
    void onCreateButton();
    ClanEditWindowView& editView() const { return view<ClanEditWindowView>(); }

    Weak<ClanManager> clans_;
    Weak<ServerRequest> request_;
    Weak<DesignationRecordMap> designations_;
    /// A clan's emblem and region as its record stores them.
    struct StoredLook {
        int clan = 0;
        std::string icon, location;
        bool operator==(const StoredLook&) const = default;
    };

    std::string emblemName_, regionKey_;
    /// The record's, when the emblem and region held were taken from it or picked over it.
    std::optional<StoredLook> heldOver_;
    int clanType_ = 0, requiredTrophies_ = 0;
    Ref<WindowData> round_;
};

}
