/*
 * Declares the Mail.ru service, whose short methods call page functions by name; initilize() must
 * have installed these first, and their answers come later through callbacks.
 */
#pragma once

#include "integration/PortalService.h"

namespace host {
class MailRuBridge;
}

namespace integration {

/// Works through the page's object `mailru`.
class MailRuService : public PortalService {
public:
    static void describe(Describe<MailRuService>& type);

    static constexpr const char* photoSizePrefix = "pic";

    void initilize() override;
    // Asks for the player's own record; the answer reaches the onGetAppUsersPhoto callback, which
    // takes the first name from it.
    void getUserData() override { External::call("getPhoto", viewerId()); }
    void showPayment(int price, int resourseCount, const std::string& item) override;
    std::string getCurrencyPrefix(int amount) const override;
    int id() const override { return SocialType::MAILRU; }
    std::string prefix() const override { return "mr"; }

    // The page adds 6 + 36 to the height it asks of the portal: 600 makes 642, while the game's
    // element gets 600.
    void setSize(int width, int height) { External::call("gameSetSize", width, height); }
    void showInviteBox() { External::call("gameInviteFriend"); }
    void getAppUsers() { External::call("gameGetAppUsers"); }
    void getBalance() { External::call("getBalance"); }
    void wallPost(const std::string& message);
    void ShareWithFriends();
    /// The portal says nothing of that.
    void checkIsGroupMember() {}

private:
    void addCallbacks();
    void onInviteStaus(Arguments event);
    void onStreamPublished(const std::string& status) { External::log("status: " + status); }

    // Null until initilize() has run.
    Ref<host::MailRuBridge> bridge_;
};

}
