/*
 * Registers the social services and selects the one for this launch. The extension installs them
 * with their configuration, which maps each to its social type and then has SocialManager select
 * by the launch parameter "social_id". A separate extension reports the start to the host's ads.
 */
#include "integration/SocialExtension.h"

#include "game/application/Application.h"
#include "game/application/Environment.h"
#include "host/Billing.h"
#include "host/Host.h"
#include "integration/FBSocialService.h"
#include "integration/MailRuService.h"
#include "integration/OKSocialService.h"
#include "integration/VKSocialService.h"
#include "stage/Engine.h"
#include "stage/display/Stage.h"

namespace integration {

void DefaultSocialService::describe(Describe<DefaultSocialService>& type) {
    type.base<ISocialService>();
}

void SocialConfiguration::describe(Describe<SocialConfiguration>& type) {
    type.base<IConfigurable>()
        .inject("manager", &SocialConfiguration::manager_)
        .inject("nativeStage", &SocialConfiguration::stage_)
        .inject("defaultSocialService", &SocialConfiguration::default_)
        .inject("vkSocialService", &SocialConfiguration::vk_)
        .inject("okSocialService", &SocialConfiguration::ok_)
        .inject("fbSocialService", &SocialConfiguration::fb_)
        .inject("mailRuService", &SocialConfiguration::mailRu_);
}

void SocialConfiguration::config(IContext&) {
    // Both of these types lead to the same default service. All the mapping comes before select(),
    // so that the chosen type already has its service.
    manager_->map(*default_, SocialType::NONE);
    manager_->map(*default_, SocialType::DEFAULT);
    manager_->map(*vk_, SocialType::VKONTAKTE);
    manager_->map(*ok_, SocialType::ODNOKLASSNIKI);
    manager_->map(*fb_, SocialType::FACEBOOK);
    manager_->map(*mailRu_, SocialType::MAILRU);

    const host::Parameters& parameters = stage_->engine().host().system().launchParameters();
    const auto socialId = parameters.find("social_id");
    const std::string id = socialId == parameters.end() ? "" : socialId->second;
    // An absent or empty id counts as NONE and so leads to the default service; otherwise the
    // number, read in base ten, is itself the social type.
    manager_->select(id.empty() ? SocialType::NONE : toInt(parseInt(id, 10)));
}

void SocialExtension::extend(IContext& context) {
    context.install<DefaultSocialService, VKSocialService, OKSocialService, FBSocialService, MailRuService>();
    context.install<SocialConfiguration, SocialManager>().install(link<SocialManager, ISocialService>());
}

void AdMediationExtension::extend(IContext&) {
    // A host may have no ads, and then nothing is reported or logged.
    if (!currentHost().ads) return;
    currentHost().ads->reportStart();
    Log::debug("the start is reported to the ad-mediation service");
}

}
