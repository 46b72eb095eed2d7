#pragma once

#include "integration/PortalService.h"

namespace integration {

/// Works through the page's object `FB`.
class FBSocialService : public PortalService {
public:
    static void describe(Describe<FBSocialService>& type);

    void initilize() override;
    void getUserData() override { External::call("getUserData"); }
    void showPayment(int price, int resourseCount, const std::string& item) override;
    std::string getCurrencyPrefix(int amount) const override;
    int id() const override { return SocialType::FACEBOOK; }
    std::string prefix() const override { return "fb"; }
    bool available() const { return true; }

    void getAppUsers();
    void getAppUsersPhoto() { External::call("friendListPhoto"); }
    void shareWithFriends() { External::call("sharePost"); }
    // The portal offers these, and this game has no use for them.
    void wallPost(const std::string&) {}
    void getDeals() {}
    void getBalance() {}
    void postCustomStory(const std::string&, const std::string&, const std::string&) {}

private:
    void onPurchaseCallback(Arguments response);
    void onGetAppUsersPhoto(Arguments response);

    /// The item of the payment that is under way.
    std::string paying_;
};

}
