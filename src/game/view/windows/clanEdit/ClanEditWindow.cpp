#include "game/view/windows/clanEdit/ClanEditWindow.h"

#include "game/managers/clans/ClanManager.h"
#include "game/net/ServerRequest.h"

namespace game::view {

void ClanEditWindowMediator::describe(Describe<ClanEditWindowMediator>& type) {
    type.base<WindowMediator>()
        .inject("clans", &ClanEditWindowMediator::clans_)
        .inject("request", &ClanEditWindowMediator::request_);
}

void ClanEditWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_CLANEDIT);
    ui().bind("title", Texts::WINDOW_EDIT);

    const Elements form = ui().at("headerBox");
    const ButtonOptions anyClick{.countDrags = true};
    form_ = kit_->create<ClanSettingsForm>(form, anyClick);
    form.bind("buttonLabel1", Texts::CLANS_EDIT);
    form.bind("titleBox/title", Texts::CLANS_EDIT_HEADER2);
    form.bind("applyButton/title", Texts::CONFIRM);
    form.button("applyButton", {this, &ClanEditWindowMediator::apply}, anyClick);
}

void ClanEditWindowMediator::onOpen() {
    form_->applyGameData();
    const bool backFromPicker = data() && data() == round_;
    round_ = data();
    if (const Ref<ClanInfo>& clan = clans_->clanInfo(); clan && !backFromPicker)
        form_->setSettings({clan->icon, clan->type, clan->requiredRating, clan->location, clan->description});
}

void ClanEditWindowMediator::apply() {
    const ClanSettings clan = form_->settings();
    request_->clanUpdate(clan.icon, clan.joinType, clan.requiredRating, clan.location, clan.description);
    back();
}

}
