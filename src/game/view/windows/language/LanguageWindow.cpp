#include "game/view/windows/language/LanguageWindow.h"

#include "game/managers/user/UserManager.h"
#include "game/records/LocalizationRecord.h"

namespace game::view {

namespace {

constexpr double ROW_GAP = 20;

}

void LanguageWindowPlaceholder::update(const LocalizationRecord& language, bool selected) {
    key_ = language.language;
    ui().bind("text", language.name);
    ui().show("selection", selected);
}

void LanguageWindowMediator::describe(Describe<LanguageWindowMediator>& type) {
    type.base<WindowMediator>()
        .inject("user", &LanguageWindowMediator::user_)
        .inject("languages", &LanguageWindowMediator::languages_);
}

void LanguageWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_CLAN_LOCATIONS);
    setCloseButton(ui()["header/closeButton"]);
    // Written once: it keeps the language of the first opening.
    view().setTitle(localize(Texts::SELECT_LANGUAGE));
    rows_ = {ui().at("scroll"),
             "box",
             LayoutEmbeds::WINDOW_SELECT_LANGUAGE_PLACEHOLDER,
             {this, &LanguageWindowMediator::onSelect}};
}

void LanguageWindowMediator::onOpen() {
    rows_.fill(languages_->collection(), [this](auto& row, const Ref<LocalizationRecord>& offered) {
        row.update(*offered, user_->settings().language() == offered->language);
    });
    rows_.stack(ROW_GAP);
}

void LanguageWindowMediator::onSelect(const std::string& language) {
    user_->settings().setLanguage(language);
    back();
}

}
