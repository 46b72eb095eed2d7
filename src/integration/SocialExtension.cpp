#include "integration/SocialExtension.h"

#include "game/application/Application.h"
#include "game/application/Environment.h"
#include "host/Billing.h"
#include "integration/FBSocialService.h"
#include "integration/MailRuService.h"
#include "integration/OKSocialService.h"
#include "integration/VKSocialService.h"

namespace integration {

void DefaultSocialService::describe(Describe<DefaultSocialService>& type) {
    type.base<ISocialService>();
}

void SocialConfiguration::describe(Describe<SocialConfiguration>& type) {
    type.base<IConfigurable>()
        .inject("manager", &SocialConfiguration::manager_)
        .inject("application", &SocialConfiguration::application_);
}

void SocialConfiguration::config(IContext& context) {
    manager_->map(*context.getObject<DefaultSocialService>(), SocialType::NONE);
    manager_->map(*context.getObject<DefaultSocialService>(), SocialType::DEFAULT);
    manager_->map(*context.getObject<VKSocialService>(), SocialType::VKONTAKTE);
    manager_->map(*context.getObject<OKSocialService>(), SocialType::ODNOKLASSNIKI);
    manager_->map(*context.getObject<FBSocialService>(), SocialType::FACEBOOK);
    manager_->map(*context.getObject<MailRuService>(), SocialType::MAILRU);

    const std::string id = application_->parameter("social_id").value_or("");
    manager_->select(id.empty() ? SocialType::NONE : toInt(parseInt(id, 10)));
}

void SocialExtension::extend(IContext& context) {
    context.install<DefaultSocialService, VKSocialService, OKSocialService, FBSocialService, MailRuService>();
    context.install<SocialConfiguration, SocialManager>().install(link<SocialManager, ISocialService>());
}

void AdMediationExtension::extend(IContext&) {
    if (!currentHost().ads) return;
    currentHost().ads->reportStart();
    Log::debug("the start is reported to the ad-mediation service");
}

}
