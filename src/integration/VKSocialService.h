/*
 * Offers the VK page's features to the game as a portal service. Most methods only send a script
 * call and return at once, without a result. Those that name a function starting with "game", as
 * well as getBalance, GetDeals and showPayment, rely on what initilize installs.
 */
#pragma once

#include "integration/PortalService.h"

namespace integration {

/// Works through the page's object `VK`.
class VKSocialService : public PortalService {
public:
    static void describe(Describe<VKSocialService>& type);

    static constexpr const char* photoSizePrefix = "photo_medium";

    void initilize() override;
    void getUserData() override;
    void showPayment(int price, int resourseCount, const std::string& item) override;
    std::string getCurrencyPrefix(int amount) const override;
    int id() const override { return SocialType::VKONTAKTE; }
    std::string prefix() const override { return "vk"; }

    // Does more than check: the page opens a settings box when the answer lacks the wanted bit.
    static void CheckIsInMenu() { External::call("gameGetUserSettings"); }
    void setSize(int width, int height) { External::call("gameSetSize", width, height); }
    void showInviteBox() { External::call("gameInviteFriend"); }
    void getAppUsers() { External::call("gameGetAppUsers"); }
    void getBalance() { External::call("getBalance"); }
    void checkIsGroupMember() { External::call("gameCheckIsMember"); }
    void GetDeals() { External::call("VK.api('leads.getActive', {}, onDealsResult)"); }
    void showDeals() { External::call("VK.callMethod('showOrderBox', {type: 'offers', currency: 1})"); }
    /// The offers' order box, whatever the discount.
    void showDiscount(const Value& type, const Value& value);
    // Passes an empty function, so the outcome of the post is dropped.
    void wallPost(const std::string& message) { post(message, "() => {}"); }
    void shareWithFriends();

private:
    void installFunctions();
    // resultFunction is script text, not a value to be quoted.
    void post(const std::string& message, const std::string& resultFunction);
    void onGetAppUsers(Arguments answer);
    void onGetAppUsersPhoto(Arguments answer);
};

}
