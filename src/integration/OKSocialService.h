#pragma once

#include "integration/PortalService.h"

#include <memory>

namespace host {
class Download;
class OkClient;
}

namespace integration {

/// Works through the portal's client, and with signed requests to its REST server.
class OKSocialService : public PortalService {
public:
    static void describe(Describe<OKSocialService>& type);

    static constexpr const char* photoSizePrefix = "pic_2";
    static constexpr int dealsCount = 1;

    OKSocialService();
    ~OKSocialService() override;

    void initilize() override;
    void getUserData() override;
    void showPayment(int price, int resourseCount, const std::string& item) override;
    std::string getCurrencyPrefix(int amount) const override;
    int id() const override { return SocialType::ODNOKLASSNIKI; }
    std::string prefix() const override { return "ok"; }

    void wallPost(const std::string& message) { askToPublish(message, "XML"); }
    void shareWithFriends();
    void showInviteBox();
    void getAppUsers();
    void getBalance() { External::call("getBalance"); }
    void setSize(int width, int height) { External::call("gameSetSize", width, height); }
    void checkIsGroupMember() { External::log("OKSocialService.CheckIsGroupMember"); }
    // The portal has no deals.
    void getDeals() {}
    void showDeals() {}

    /// The last post, signed; once the player has confirmed it, with "resig".
    const Value& publishRequest() const { return publishRequest_; }

private:
    /// One value of the launch parameter "getparams".
    std::string launchValue(const std::string& key) const;
    void askToPublish(const std::string& message, const std::string& format);
    void onCallback(const std::string& method, const std::string& result, const Value& data);
    /// Replaces the request that is under way.
    void post(std::string address, const Value& parameters, Listener<const stage::XmlDocument&> onAnswer);
    void pollRequest();
    void onUsers(const stage::XmlDocument& answer);

    Ref<host::OkClient> client_;
    Value publishRequest_;
    std::unique_ptr<host::Download> request_;
    Listener<const stage::XmlDocument&> onAnswer_;
};

}
