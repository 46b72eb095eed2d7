#pragma once

#include "game/managers/Fwd.h"
#include "game/view/kit/ScrollList.h"
#include "game/view/windows/WindowMediator.h"

namespace game::view {

using LanguageWindowView = WindowView;

class LanguageWindowData : public WindowData {
public:
    Ref<WindowData> copy() const override { return make<LanguageWindowData>(); }
};

/// Its key is the language's code.
class LanguageWindowPlaceholder : public ChoiceRow<std::string> {
public:
    using ChoiceRow::ChoiceRow;

    void update(const LocalizationRecord& language, bool selected);
};

/// The languages that the server offers. A tap switches to one, and steps back.
class LanguageWindowMediator : public WindowMediator {
public:
    static void describe(Describe<LanguageWindowMediator>& type);

private:
    void onMediate() override;
    void onOpen() override;
    void onSelect(const std::string& language);

    Weak<UserManager> user_;
    Weak<LocalizationRecordMap> languages_;
    ScrollList<LanguageWindowPlaceholder> rows_;
};

}
