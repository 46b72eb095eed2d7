/*
 * Lets the player edit a name and confirm it. The view prepares the text input and the button's
 * touch controller; the mediator fills the input at each opening and listens to the button only
 * while the window is open. Confirming checks the trimmed text, sends a changed name to the
 * server, updates the local user and goes back.
 */
#include "game/view/windows/changeName/ChangeNameWindow.h"

#include "game/managers/user/UserManager.h"
#include "game/net/ServerRequest.h"
#include "game/view/notifications/NotificationManager.h"
#include "game/view/touch/TouchController.h"
#include "stage/controls/TextEntry.h"

namespace game::view {

void ChangeNameView::describe(Describe<ChangeNameView>& type) {
    type.base<WindowView>().constructor<Juggler&>();
}

namespace {

constexpr double FONT_SIZE = 46;
constexpr uint32_t TEXT_COLOR = 0xFEDEA1;

}

TextEntry& ChangeNameView::textInput() const {
    return ui().get<TextEntry>("textInput");
}

void ChangeNameView::setContent(const Elements& layout) {
    WindowView::setContent(layout);
    // This needs the layout that the base class has just taken. The reference is weak, so the view
    // does not keep the controller alive.
    buttonController_ = TouchController::attach(button(), true);
    // Neither capitals nor corrections are made for the player: there is no soft keyboard to make them.
    textInput().format() = {"default", FONT_SIZE, TEXT_COLOR, Align::Center};
}

void ChangeNameMediator::describe(Describe<ChangeNameMediator>& type) {
    type.base<WindowMediator>()
        .inject("user", &ChangeNameMediator::user_)
        .inject("request", &ChangeNameMediator::request_)
        .inject("notifications", &ChangeNameMediator::notifications_);
}

void ChangeNameMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_CHANGE_NAME);
}

void ChangeNameMediator::onOpen() {
    // Added at each opening and taken off in `onClose`. Without that pairing, a second opening
    // could confirm twice for one tap.
    nameView().buttonController().addEventListener(TouchControllerEvent::CLICK_WITHOUT_DRAG,
                                                   {this, &ChangeNameMediator::onConfirm});
    ui().bind("title", Texts::NAME_UP);
    ui().bind("description", Texts::NAME_TEXT);
    ui().bind("button/title", Texts::YES);
    nameView().textInput().setText(user_->userName());
}

void ChangeNameMediator::onClose() {
    nameView().buttonController().removeEventListener(TouchControllerEvent::CLICK_WITHOUT_DRAG,
                                                      {this, &ChangeNameMediator::onConfirm});
}

void ChangeNameMediator::onConfirm() {
    // Blanks at the ends do not count: "  abc " becomes "abc", and blanks alone become an empty
    // name, which shows an error and leaves the window open.
    const std::string name = StringUtil::trim(nameView().textInput().text());
    if (name.empty()) return notifications_->error(Texts::NAME_ERROR);
    // An unchanged name sends no request and leaves `canChangeName` as it was, so confirming it
    // does not use up the change.
    if (name != user_->name()) {
        request_->changeName(name);
        // The local user takes the name at once, without waiting for the server's answer.
        user_->setName(name);
        user_->canChangeName = false;
    }
    back();
}

}
