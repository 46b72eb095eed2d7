#include "game/view/windows/changeName/ChangeNameWindow.h"

#include "game/managers/user/UserManager.h"
#include "game/net/ServerRequest.h"
#include "game/view/notifications/NotificationManager.h"
#include "stage/controls/TextEntry.h"

namespace game::view {

namespace {

constexpr double FONT_SIZE = 46;
constexpr uint32_t TEXT_COLOR = 0xFEDEA1;

}

void ChangeNameMediator::describe(Describe<ChangeNameMediator>& type) {
    type.base<WindowMediator>()
        .inject("user", &ChangeNameMediator::user_)
        .inject("request", &ChangeNameMediator::request_)
        .inject("notifications", &ChangeNameMediator::notifications_);
}

void ChangeNameMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_CHANGE_NAME);
    ui().button("button", {this, &ChangeNameMediator::onConfirm});
    input().format() = {"default", FONT_SIZE, TEXT_COLOR, Align::Center};
}

void ChangeNameMediator::onOpen() {
    ui().bind("title", Texts::NAME_UP);
    ui().bind("description", Texts::NAME_TEXT);
    ui().bind("button/title", Texts::YES);
    input().setText(user_->userName());
}

void ChangeNameMediator::onConfirm() {
    if (closed()) return;
    const std::string name = StringUtil::trim(input().text());
    if (name.empty()) return notifications_->error(Texts::NAME_ERROR);
    if (name != user_->name()) {
        request_->changeName(name);
        user_->setName(name);
        user_->canChangeName = false;
    }
    back();
}

TextEntry& ChangeNameMediator::input() const {
    return ui().get<TextEntry>("textInput");
}

}
