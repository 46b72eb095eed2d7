#pragma once

#include "game/modules/social/SocialManager.h"

namespace integration {

class FBSocialService;
class MailRuService;
class OKSocialService;
class VKSocialService;

/// The service outside any portal.
class DefaultSocialService : public game::ISocialService {
public:
    static void describe(Describe<DefaultSocialService>& type);

    void initilize() override { Log::debug("[DefaultSocialService][initilize]"); }
    void getUserData() override { Log::debug("[DefaultSocialService][getUserData]"); }
    void showPayment(int, int, const std::string&) override {}
    std::string getCurrencyPrefix(int) const override { return {}; }
    int id() const override { return game::SocialType::NONE; }
    std::string prefix() const override { return "null"; }
};

/// Registers the services, and selects the one that the launch parameter "social_id" names.
class SocialConfiguration : public game::IConfigurable {
public:
    static void describe(Describe<SocialConfiguration>& type);

    void config(game::IContext& context) override;

private:
    Weak<game::SocialManager> manager_;
    /// Its host holds the launch parameters.
    Weak<game::NativeStage> stage_;
    Weak<DefaultSocialService> default_;
    Weak<VKSocialService> vk_;
    Weak<OKSocialService> ok_;
    Weak<FBSocialService> fb_;
    Weak<MailRuService> mailRu_;
};

struct SocialExtension : game::ExtensionOf<SocialExtension> {
    void extend(game::IContext& context) override;
};

/// Tells the ad-mediation service, where there is one, that the game has started. No advertisement is ever shown.
struct AdMediationExtension : game::ExtensionOf<AdMediationExtension> {
    void extend(game::IContext& context) override;
};

}
