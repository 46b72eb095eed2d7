/*
 * Shows the languages on offer and stores the chosen one in the user's settings. The window and
 * its row factory are set up once, while the rows are refilled at each opening, so the mark
 * follows the current setting. A tapped row sends its language code, which goes to the settings
 * before the window steps back.
 */
#include "game/view/windows/language/LanguageWindow.h"

#include "game/managers/user/UserManager.h"
#include "game/records/LocalizationRecord.h"
#include "game/view/widgets/Scrolling.h"
#include "stage/controls/ScrollPane.h"

namespace game::view {

void LanguageWindowView::describe(Describe<LanguageWindowView>& type) {
    type.base<WindowView>().constructor<Juggler&>();
}

void LanguageWindowView::setContent(const Elements& layout) {
    // The base goes first, because `scroll()` and `box()` look their parts up in the layout it
    // takes over.
    WindowView::setContent(layout);
    scrollController_ = ScrollerController::cullRows(scroll(), box());
}

void LanguageWindowView::layout() const {
    stackRows(box(), LAYOUT_GAP);
    // After the stacking, since the controller has to measure the rows where they now stand.
    scrollController_->validate();
}

LanguageWindowPlaceholder::LanguageWindowPlaceholder(Elements container) : ListRow(std::move(container)) {
    // The code is read at the tap, so a refilled row sends its current one.
    ui().button({}, {this, [this] { dispatchEventWith(Event::SELECT, false, languageKey_); }}, {.glow = true});
}

void LanguageWindowMediator::describe(Describe<LanguageWindowMediator>& type) {
    type.base<WindowMediator>()
        .inject("user", &LanguageWindowMediator::user_)
        .inject("languages", &LanguageWindowMediator::languages_);
}

void LanguageWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_CLAN_LOCATIONS);
    setCloseButton(languageView().closeButton());
    // Written once: it keeps the language of the first opening.
    view().setTitle(localize(Texts::SELECT_LANGUAGE));
    // Assigned here and not at construction, as the box exists only once `createWindow` has run.
    rows_ = {languageView().box(), [this] {
                 const auto row =
                     make<LanguageWindowPlaceholder>(createByLayout(LayoutEmbeds::WINDOW_SELECT_LANGUAGE_PLACEHOLDER));
                 row->addEventListener(Event::SELECT, {this, &LanguageWindowMediator::onSelect});
                 return row;
             }};
}

void LanguageWindowMediator::onOpen() {
    rows_.fill(languages_->collection(),
               [this](LanguageWindowPlaceholder& row, const Ref<LocalizationRecord>& offered) {
                   row.setText(offered->name);
                   row.setLanguageKey(offered->language);
                   // Set on every row, true or false, so a reused row loses an old mark.
                   row.setSelected(user_->settings().language() == offered->language);
               });
    languageView().layout();
}

void LanguageWindowMediator::onSelect(Event& event) {
    user_->settings().setLanguage(event.data().toString());
    back();
}

}
