/*
 * Drives the game client as the social portals would host it and checks what passes between the
 * two. A recording page turns the calls it gets into lines of text and keeps the callbacks that
 * the client registers, so that a test can play the page's answers back. The fixture launches a
 * client whose `social_id` selects the service; the tests then call that service, answer for the
 * page and compare the record. The page is handed over at launch, so it has to be prepared,
 * replaced or taken away before that. One test works on the service registry alone, without a
 * client.
 */
#include "game/application/Application.h"
#include "game/managers/localization/LocalizationManager.h"
#include "game/managers/user/UserManager.h"
#include "game/modules/social/SocialManager.h"
#include "game/view/ViewContext.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/main/ui/shop/Checkout.h"
#include "host/Page.h"
#include "integration/FBSocialService.h"
#include "integration/MailRuService.h"
#include "integration/OKSocialService.h"
#include "integration/VKSocialService.h"
#include "journeys/support/ScriptedServer.h"

using namespace integration;

namespace {

// Holds what could end a script literal early: both kinds of quote, a backslash, a line feed, a
// closing script tag and U+2028, which older JavaScript engines take for a line end. The tail
// would close a single-quoted call and begin another, so a value pasted in without escaping leaves
// the word `alert` in the script for the test to find.
constexpr const char* HOSTILE = "7\"'\\\n</script>\u2028');alert(1)//";
constexpr const char* HOSTILE_LITERAL = R"("7\"'\\\n</script>\u2028');alert(1)//")";

struct RecordingPage : host::Page {
    Value call(const std::string& name, Arguments arguments) override {
        // Thrown before anything is recorded, so a refused call leaves no entry of its own. The
        // fixed beginning of the message is what the test of the refused steps looks for in the
        // console lines.
        if (name == refused) throw std::runtime_error("the page has no " + name);
        // The arguments are wrapped in one JSON array: `setSize(800, 600)` is recorded as
        // `gameSetSize[800,600]`, and a call without arguments ends in `[]`. An argument that is
        // itself an array therefore shows a second pair of brackets.
        const Value list = Value::array({arguments.begin(), arguments.end()});
        if (name == "eval" || arguments.empty()) scripts += name + arguments[0].toString();
        calls.push_back(name + toJson(list));
        // Signing gives the request back with a fixed signature added. Tests recognise a signed
        // request by it, and the REST exchange uses `sig=seal` as the mark that the request has
        // arrived in full.
        return name == "okClient.sign" ? Value(arguments[0]).set("sig", "seal") : Value();
    }
    void addCallback(const std::string& name, Listener<Arguments> callback) override { callbacks[name] = callback; }
    // Plays the page calling back. The text is a JSON array whose elements become the callback's
    // arguments, so `[5]` passes one number and `[]` passes none. A name that was not registered
    // makes `at` throw, so such a test cannot pass unnoticed.
    void answer(const std::string& callback, std::string_view arguments) {
        callbacks.at(callback)(parseJson(arguments).elements());
    }

    // In the order of the calls, which lets tests read `back()` right after an operation as the
    // last thing it asked of the page.
    std::vector<std::string> calls;
    /// All that the page was given to evaluate.
    std::string scripts;
    std::map<std::string, Listener<Arguments>> callbacks;
    /// A function that fails when it is called.
    std::string refused;
};

/// Writes down what it is asked.
struct RecordingService : ISocialService {
    static void describe(Describe<RecordingService>& type) { type.base<ISocialService>(); }

    explicit RecordingService(int id, std::string& calls) : id_(id), calls_(calls) {}

    void initilize() override { calls_ += toText(id_) + " initilize "; }
    void getUserData() override { calls_ += toText(id_) + " getUserData "; }
    void showPayment(int price, int count, const std::string& item) override {
        calls_ += formatString("{0} pay {1} {2} {3} ", id_, price, count, item);
    }
    // Shows both the amount that was passed on and the service that answered: 5 on service 1 gives
    // `5@1`.
    std::string getCurrencyPrefix(int amount) const override { return toText(amount) + "@" + toText(id_); }
    int id() const override { return id_; }
    std::string prefix() const override { return "p" + toText(id_); }

private:
    int id_;
    // Belongs to the test and is shared by its services, so their calls appear in one sequence. It
    // has to outlive them.
    std::string& calls_;
};

// One service may be mapped to several types, as the fallback is here. Selecting a type
// initialises its service and asks for the user's data each time, even when the same service was
// already current.
TEST(SocialRegistry, TheCurrentServiceAnswersEveryCall) {
    std::string calls;
    const auto portals = make<SocialManager>();
    const auto fallback = make<RecordingService>(SocialType::DEFAULT, calls),
               vk = make<RecordingService>(SocialType::VKONTAKTE, calls);
    portals->map(*fallback, SocialType::NONE);
    portals->map(*fallback, SocialType::DEFAULT);
    portals->map(*vk, SocialType::VKONTAKTE);

    portals->select(SocialType::NONE);
    EXPECT_EQ(portals->current(), fallback.get());
    portals->select(SocialType::DEFAULT);
    EXPECT_EQ(portals->current(), fallback.get());
    EXPECT_EQ(portals->id(), 0);
    portals->select(SocialType::VKONTAKTE);
    // `p1` from the prefix and `5@1` from the currency join to `p15@1`, so both answers came from
    // service 1.
    EXPECT_EQ(portals->prefix() + portals->getCurrencyPrefix(5), "p15@1");
    portals->showPayment(30, 100, "2");
    // The fallback's pair of calls stands twice, once for each selection that led to it. Mapping
    // adds nothing to the record, and the payment reaches only the selected service.
    EXPECT_EQ(calls, "0 initilize 0 getUserData 0 initilize 0 getUserData 1 initilize 1 getUserData 1 pay 30 100 2 ");

    portals->setCurrent(fallback.get());
    EXPECT_EQ(portals->id(), 0);
    EXPECT_EQ(portals->prefix(), "p0");
}

// A client in a browser profile, connected to a server that the test scripts by hand. The page is
// shared between the test and the client.
struct Portals : tests::ScriptedServer {
    // Launches a client on the portal with the given id. The viewer id matters later: when a
    // portal answers with a list of users, the entry with this id gives the player's name.
    ISocialService& enter(const std::string& socialId, const std::string& viewerId = "7",
                          const std::string& getparams = "") {
        connect({.profile = host::Profile::Browser,
                 .parameters = {{"host", "127.0.0.1"},
                                {"port", std::to_string(peer.port())},
                                {"auth_data", R"({"userAuthInfo":{}})"},
                                {"social_id", socialId},
                                {"viewer_id", viewerId},
                                {"getparams", getparams}},
                 .page = page});
        // Full screen is switched on here so that a test can tell whether a payment or an order
        // box has left it.
        player->get<GameApplication>().setFullScreen(true);
        player->play(0.1);
        return player->get<ISocialService>();
    }

    // The call may stand anywhere in the record, so several payments can be made first and checked
    // afterwards. The short play comes before the checks to let the client act on the request.
    void expectPayment(const std::string& call) {
        player->play(0.1);
        EXPECT_THAT(page->calls, Contains(call));
        EXPECT_FALSE(player->get<GameApplication>().fullScreen());
    }

    // The message names the language but brings no texts, so the Russian words that tests expect
    // afterwards cannot come from it.
    void speakRussian() {
        player->receive(R"({"languages":{"languages":[{"name":"r","language":"ru","texts":[]}]}})");
        player->get<LocalizationManager>().setLanguage("ru");
    }

    // Read from the user's record and not from the service, so it shows that a portal's answer has
    // gone all the way through.
    std::string firstName() const { return player->get<UserManager>().socialName(); }

    /// Opens the group page of a build that has one; it needs no page, for it opens a browser window of its own.
    void openGroupPage(PortalService& service) {
        // Set before the call, because the service takes the address from the settings when it
        // opens the page.
        player->get<GameApplication>().settings.communityPage = GROUP_PAGE;
        service.openGroupPage();
    }
    // Exactly one address may have been opened, so a second window fails the test too.
    void expectGroupPageOpened() { EXPECT_THAT(player->system().openedUrls, ElementsAre(GROUP_PAGE)); }

    static constexpr const char* GROUP_PAGE = "https://community.example/gullhaven";

    Ref<RecordingPage> page = make<RecordingPage>();
};

// The id is read by its leading digits, so `3x` selects service 3. Text without digits, 0 and a
// number with no portal all end at the service with id -1 and prefix `null`, whose currency has no
// word.
TEST_F(Portals, TheLaunchParameterSelectsTheServiceAndItsCurrency) {
    const std::tuple<const char*, int, const char*, const char*> cases[] = {{"", -1, "null", ""},
                                                                            {"0", -1, "null", ""},
                                                                            {"letters", -1, "null", ""},
                                                                            {"6", -1, "null", ""},
                                                                            {"1", 1, "vk", " vote1 vote votes"},
                                                                            {"2", 2, "mr", " мэйлик мэйлика мэйликов"},
                                                                            {"3x", 3, "fb", " usd usd usd"},
                                                                            {"4", 4, "ok", " OK OKа OKов"}};
    for (const auto& [id, number, prefix, words] : cases) {
        const ISocialService& service = enter(id);
        EXPECT_EQ(service.id(), number) << id;
        EXPECT_EQ(service.prefix(), prefix);
        // The three amounts bring out three word forms. On portal 4, for example, 11 gives ` OK`,
        // 24 gives ` OKа` and 100 gives ` OKов`; each answer carries its own leading space, so
        // they can simply be joined.
        EXPECT_EQ(service.getCurrencyPrefix(11) + service.getCurrencyPrefix(24) + service.getCurrencyPrefix(100),
                  words);
        // The loop launches a new client for the next id, so this one is stopped first.
        stopClient(*player);
    }
}

TEST_F(Portals, EveryPortalHearsItsTabShownAndHiddenAndDoesNothing) {
    for (const char* id : {"1", "2", "3", "4"}) {
        // A fresh page for each portal; otherwise the scripts and callbacks left by the one before
        // could satisfy the checks.
        page = make<RecordingPage>();
        enter(id);
        EXPECT_THAT(page->scripts, HasSubstr("function tabVisible(result) { "
                                             "document.getElementById('gamecontent').eventActive(result); }"));
        EXPECT_THAT(page->scripts, HasSubstr("function tabHide(result) { "
                                             "document.getElementById('gamecontent').eventDeActive(result); }"));
        EXPECT_THAT(page->scripts,
                    HasSubstr("if (navigator.userAgent.toLowerCase().includes('firefox')) { "
                              "window.onfocus = () => tabVisible(); window.onblur = () => tabHide(); }"));
        // Counted after the launch calls and compared after the callbacks and a short play, so a
        // call that comes late would be noticed as well.
        const std::size_t calls = page->calls.size();
        for (const char* callback : {"eventActive", "eventDeActive"}) {
            // Asserted because `answer` throws on a missing name, and the message tells which
            // portal and callback it was.
            ASSERT_TRUE(page->callbacks.contains(callback)) << id << " " << callback;
            page->answer(callback, "[]");
        }
        player->play(0.1);
        EXPECT_EQ(page->calls.size(), calls) << id;
        stopClient(*player);
    }
}

// The text enters as the viewer id and as the text of two wall posts. Both services can be fetched
// from one client, whichever portal it was launched for.
TEST_F(Portals, ValuesFromOutsideReachScriptsOnlyAsLiterals) {
    enter("1", HOSTILE);
    player->get<VKSocialService>().wallPost(HOSTILE);
    player->get<VKSocialService>().shareWithFriends();
    player->get<MailRuService>().wallPost(HOSTILE);
    // Seven pieces mean that the escaped literal stands in the scripts six times.
    EXPECT_THAT(StringUtil::split(page->scripts, HOSTILE_LITERAL), SizeIs(7));
    // With the escaped copies taken out, an `alert` that is left could only come from a copy that
    // was not written as a literal.
    EXPECT_THAT(StringUtil::replace(page->scripts, HOSTILE_LITERAL, ""), Not(HasSubstr("alert")));
}

TEST_F(Portals, VK) {
    // Only the item goes to the page; the price and the count do not appear in the call.
    enter("1").showPayment(5, 480, "2");
    expectPayment(R"(pay["2"])");
    // An answer without a `response` is logged as a missing list and is not an error for the
    // caller.
    page->answer("onGetAppUsersPhoto", R"([{"error":1}])");
    EXPECT_THAT(page->calls.back(), HasSubstr("[onGetAppUsersPhoto] list == null"));
    // The viewer is 7, so Ann is taken and Bob passed over. The id is a number here, while the
    // launch parameter is text.
    page->answer("onGetAppUsersPhoto", R"([{"response":[{"uid":7,"first_name":"Ann"},{"uid":8,"first_name":"Bob"}]}])");
    EXPECT_EQ(firstName(), "Ann");
}

TEST_F(Portals, VKOffersThePageFunctionsThatItsBuildMayCall) {
    enter("1");
    auto& vk = player->get<VKSocialService>();
    // Each operation is followed at once by a look at the last call, so the expected line must be
    // the last that the operation causes. The two `VK.` entries are script text used as the
    // function's name, which is why they end in `[]`. Neither argument of `showDiscount` reaches
    // the page: it opens the same order box as `showDeals`.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { VKSocialService::CheckIsInMenu(); }, "gameGetUserSettings[]"},
        {[&] { vk.setSize(800, 600); }, "gameSetSize[800,600]"},
        {[&] { vk.showInviteBox(); }, "gameInviteFriend[]"},
        {[&] { vk.getAppUsers(); }, "gameGetAppUsers[]"},
        {[&] { vk.getBalance(); }, "getBalance[]"},
        {[&] { vk.checkIsGroupMember(); }, "gameCheckIsMember[]"},
        {[&] { vk.GetDeals(); }, "VK.api('leads.getActive', {}, onDealsResult)[]"},
        {[&] { vk.showDeals(); }, "VK.callMethod('showOrderBox', {type: 'offers', currency: 1})[]"},
        {[&] { vk.showDiscount("bonus", 10); }, "VK.callMethod('showOrderBox', {type: 'offers', currency: 1})[]"},
    };
    for (const auto& [operation, call] : cases) {
        operation();
        EXPECT_EQ(page->calls.back(), call);
    }
    openGroupPage(vk);
    expectGroupPageOpened();
    player->play(0.1);
    EXPECT_FALSE(player->get<GameApplication>().fullScreen()) << "the discount's order box is to be seen";
    EXPECT_THAT(page->scripts, AllOf(HasSubstr("function gameSetSize(width, height)"), HasSubstr("height + 6 + 36")));

    page->answer("onGetBalance", "[5]");
    EXPECT_EQ(page->calls.back(), R"(console.log["onGetBalance ",5])");
    // The list's elements are logged one by one. They are searched for in the whole record because
    // the second line follows the first.
    page->answer("onGetAppUsers", R"([{"response":[3,4]}])");
    EXPECT_THAT(page->calls, testing::IsSupersetOf({R"(console.log["list[i] ",3])", R"(console.log["list[i] ",4])"}));
    page->answer("onGetAppUsers", "[{}]");
    EXPECT_EQ(page->calls.back(), R"(console.log["[integration.vk.VKSocialService][onGetAppUsers] list == null"])");
}

TEST_F(Portals, WithoutAStoreTheShopSellsInThePortalsCurrency) {
    enter("1");
    const auto checkout = player->get<ViewContext>().getObject<ViewKit>()->create<Checkout>();
    // The two ids differ so that the payment shows which one was used: the portal gets 2, not the
    // store's 40.
    const Checkout::Product pack{.storeId = 40, .portalId = 2, .price = 5, .gems = 480};
    EXPECT_FALSE(checkout->awaitsPrices());
    EXPECT_THAT(checkout->priceText(pack), testing::MatchesRegex("5 +votes"));
    checkout->buy(pack);
    expectPayment(R"(pay["2"])");
}

TEST_F(Portals, MailRu) {
    ISocialService& service = enter("2");
    service.showPayment(7, 11, "2");
    // Until the language changes, the word after the count comes from the localization; afterwards
    // the tests expect Russian forms that agree with the number.
    expectPayment(formatString(R"(pay["2",7,"11 {0}"])", player->get<LocalizationManager>().localize("gems")));
    speakRussian();
    // Chosen around the exceptions in Russian plurals. 21 ends in 1 and takes the singular, but
    // 111 ends in 11 and takes the form for many. In the same way 2 and 24 take the form for few,
    // while 12 takes the form for many, as does 0.
    for (const int gems : {21, 12, 24, 111, 0, 2})
        service.showPayment(7, gems, "2");
    for (const char* product :
         {"21 Кристалл", "12 Кристаллов", "24 Кристалла", "111 Кристаллов", "0 Кристаллов", "2 Кристалла"})
        expectPayment(formatString(R"(pay["2",7,"{0}"])", product));
    EXPECT_THAT(page->calls, AllOf(Contains(R"(getPhoto["7"])"), Contains(R"(mailruBridge.init["gamecontent",""])")));
    // This portal passes the list itself as the first argument, hence the double brackets, and
    // writes the id as text.
    page->answer("onGetAppUsersPhoto", R"([[{"uid":"7","first_name":"Ann"}]])");
    EXPECT_EQ(firstName(), "Ann");

    player->get<MailRuService>().ShareWithFriends();
    page->answer("mailruStreamPublish", R"([{"status":"closed"}])");
    EXPECT_EQ(page->calls.back(), R"(console.log["status: closed"])");
    const std::vector<std::string>& lines = player->get<GameApplication>().settings.shareLines;
    EXPECT_THAT(lines, SizeIs(4));
    // The posted line is not fixed by the test: any one of the four from the settings will do.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return page->scripts.find("\"text\":\"" + line + "\"") != std::string::npos;
    })) << "a line of the build's settings is posted";

    auto& mailRu = player->get<MailRuService>();
    const std::pair<std::function<void()>, const char*> offered[] = {
        {[&] { mailRu.setSize(800, 600); }, "gameSetSize[800,600]"},
        {[&] { mailRu.showInviteBox(); }, "gameInviteFriend[]"},
        {[&] { mailRu.getAppUsers(); }, "gameGetAppUsers[]"},
        {[&] { mailRu.getBalance(); }, "getBalance[]"},
    };
    for (const auto& [operation, call] : offered) {
        operation();
        EXPECT_EQ(page->calls.back(), call);
    }
    // The brackets tell what is logged. `gameInviteStatus` writes its first argument, the bare
    // object, while `paymentDialogStatus` and `incomingPayment` write the whole argument list, so
    // `[1,2]` appears as `[[1,2]]`.
    const std::tuple<const char*, std::string_view, const char*> answers[] = {
        {"gameInviteStatus", R"([{"status":"opened"}])", R"(console.log[{"status":"opened"}])"},
        {"paymentDialogStatus", R"([{"status":"closed"}])", R"(console.log[[{"status":"closed"}]])"},
        {"incomingPayment", R"([1,2])", R"(console.log[[1,2]])"},
        {"onGetAppUsers", R"([{}])",
         R"(console.log["[integration.mailru.MailRuService][onGetAppUsers] list == null"])"},
        {"onGetAppUsersPhoto", R"([{}])",
         R"(console.log["[integration.mailru.MailRuService][onGetAppUsersPhoto] list == null"])"},
        {"mailruReady", "[]", R"(console.log["MailRuReady"])"},
    };
    for (const auto& [callback, answer, line] : answers) {
        page->answer(callback, answer);
        EXPECT_EQ(page->calls.back(), line) << callback;
    }
    // These headings are not the last line of their callbacks, so the loop above cannot see them.
    EXPECT_THAT(page->calls,
                testing::IsSupersetOf({R"(console.log["MailRuService.onInviteStaus"])",
                                       R"(console.log["ShowHideDialog"])", R"(console.log["onIncomingPayment"])"}));
    // The photo answer without a list, played in the loop, has left the earlier name in place.
    EXPECT_EQ(firstName(), "Ann");
    openGroupPage(mailRu);
    expectGroupPageOpened();
}

TEST_F(Portals, Facebook) {
    ISocialService& service = enter("3");
    speakRussian();
    service.showPayment(5, 480, "2");
    // The page gets the item and the language, not the price or the count, so the language must be
    // chosen before the payment.
    expectPayment(R"(buy["2","ru"])");
    const std::string& server = player->get<GameApplication>().settings.fbContentServer;
    EXPECT_THAT(page->scripts, HasSubstr("product: " + External::literal(server) +
                                         " + '/fbpurchase/' + language + '/facebook_' + item + '.html'"));
    EXPECT_TRUE(player->get<FBSocialService>().available());
    // A status other than `complete` logs an error but leaves the payment open, so the next answer
    // can still finish it.
    page->answer("onPurchaseCallback", R"([{"status":"other"}])");
    EXPECT_TRUE(tests::logged("onPurchaseCallback Error")) << "the payment is still under way";
    const auto errors = [] {
        const std::vector<std::string>& lines = tests::logLines();
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.ends_with("onPurchaseCallback Error"); });
    };
    // This answer closes the open payment and adds no error, so the count stays at 1. The same
    // answer once more finds no payment and raises it to 2.
    page->answer("onPurchaseCallback", R"([{"status":"complete"}])");
    EXPECT_EQ(errors(), 1);
    page->answer("onPurchaseCallback", R"([{"status":"complete"}])");
    EXPECT_EQ(errors(), 2) << "no payment is under way";

    page->answer("onGetUserData", R"([{"first_name":"Ann"}])");
    // A callback without arguments changes nothing; the name set by the answer before it stays.
    page->answer("onGetUserData", "[]");
    // The id matches but `installed` is absent, so the entry is passed over. The next answer shows
    // that both are needed: Bob is installed with another id, and Cleo fits on both counts.
    page->answer("onGetAppUsersPhoto", R"([{"data":[{"id":"7","first_name":"Absent"}]}])");
    EXPECT_EQ(firstName(), "Ann");
    page->answer("onGetAppUsersPhoto", R"([{"data":[{"id":"8","installed":true,"first_name":"Bob"},)"
                                       R"({"id":"7","installed":true,"first_name":"Cleo"}]}])");
    EXPECT_EQ(firstName(), "Cleo");

    auto& facebook = player->get<FBSocialService>();
    const std::pair<std::function<void()>, std::vector<std::string>> offered[] = {
        {[&] { facebook.getAppUsers(); }, {"getUserData[]", "friendList[]"}},
        {[&] { facebook.getAppUsersPhoto(); }, {"friendListPhoto[]"}},
        {[&] { facebook.shareWithFriends(); }, {"sharePost[]"}},
        {[&] { service.showPayment(5, 480, ""); },
         {R"(console.log["[integration.fb.FBSocialService][showPayment] error: item == null"])"}},
    };
    for (const auto& [operation, calls] : offered) {
        // The record is emptied first so that the whole of it can be compared. An extra call would
        // fail the test, and `getAppUsers` has to make its two calls in this order.
        page->calls.clear();
        operation();
        EXPECT_EQ(page->calls, calls);
    }
    for (const char* callback : {"onGetAppUsers", "onGetAppUsersPhoto"}) {
        page->answer(callback, "[{}]");
        EXPECT_EQ(
            page->calls.back(),
            formatString(R"(console.log["[integration.fb.FBSocialService][{0}] error: list == null"])", callback));
    }
}

TEST_F(Portals, OK) {
    // Plays the portal's REST server; the client learns its address from the launch parameters.
    tests::LoopbackPeer rest;
    // The parameters arrive percent-encoded: `%3D` is an equals sign and `%26` an ampersand.
    // Decoded, the session key is `a=b`, and the check of `setKeys` below shows that only `a`, the
    // part before the second equals sign, is kept.
    enter("4", "7", "session_key%3Da%3Db%26apiconnection%3Dline%26api_server%3D" + rest.url("/"))
        .showPayment(5, 30, "2");
    expectPayment(R"(okClient.showPayment["30 gems","","2",5,null,null,"кристаллы","true"])");
    EXPECT_THAT(page->calls,
                AllOf(Contains(R"(okClient.setKeys["","","","a"])"), Contains(R"(okClient.connect["line"])")));

    std::string asked;
    // The request may come in several pieces, so they are gathered until the signature, its last
    // parameter, has arrived.
    ASSERT_TRUE(player->playUntil([&] { return (asked += rest.receive()).ends_with("sig=seal"); }));
    EXPECT_THAT(asked,
                AllOf(StartsWith("POST /fb.do? "), HasSubstr("method=users.getInfo&uids=7&fields=uid%2c%20pic_1")));
    rest.send("HTTP/1.0 200 OK\r\n\r\n<users><user><uid>7</uid><first_name>Ann</first_name></user>"
              "<user><uid>8</uid><first_name>Bob</first_name></user></users>");
    // The reply states no length, so closing the connection is what marks its end.
    rest.hangUp();
    EXPECT_TRUE(player->playUntil([&] { return firstName() == "Ann"; }));

    auto& service = player->get<OKSocialService>();
    player->get<GameApplication>().settings.okFriendsAddress = rest.url("/api/friends/getAppUsers");
    // Returns only when the whole request is in, so the test can then choose how the server
    // behaves: hang up, or send a reply.
    const auto askForFriends = [&] {
        service.getAppUsers();
        asked.clear();
        return player->playUntil([&] { return (asked += rest.receive()).ends_with("sig=seal"); });
    };
    ASSERT_TRUE(askForFriends());
    EXPECT_THAT(asked, AllOf(StartsWith("POST /api/friends/getAppUsers? "), HasSubstr("method=friends.getAppUsers&")));
    // Closing without a reply makes the request fail. Only the beginning of the logged line is
    // compared, since the reason follows it.
    rest.hangUp();
    const std::string failure = R"(console.log["[integration.odnoklassniki.OKSocialService][onRequestFailure] )";
    EXPECT_TRUE(player->playUntil([&] { return page->calls.back().starts_with(failure); }));
    ASSERT_TRUE(askForFriends());
    rest.send("HTTP/1.0 200 OK\r\n\r\nno XML");
    rest.hangUp();
    EXPECT_TRUE(player->playUntil([&] { return page->calls.back() == "console.log[200]"; }))
        << "the status is written, and an answer that is no XML is let go";

    service.wallPost("a \"post\"");
    EXPECT_EQ(page->calls.back(), R"(okClient.showConfirmation["stream.publish","a \"post\"","seal"])");
    page->answer("okConnected", "[]");
    // A confirmed action brings a new signature, which the service stores in the request as
    // `resig`.
    page->answer("okCallback", R"(["showConfirmation","ok","second seal"])");
    EXPECT_EQ(service.publishRequest()["resig"], "second seal");
    EXPECT_THAT(page->calls, Contains(R"(console.log["showPayment 5 OKов resourseCount: 30"])"));

    const std::pair<std::string_view, const char*> outcomes[] = {
        {R"(["showPayment","ok",null])", "пользователь подтвердил оплату"},
        {R"(["showPayment","cancel",null])", "пользователь отклонил оплату"},
        {R"(["showInvite","ok",null])", "пользователь пригласил друзей"},
        {R"(["showInvite","cancel",null])", "пользователь не пригласил друзей"},
        {R"(["showConfirmation","cancel","third seal"])", "пользователь отклонил действие"},
        {R"(["showNews","ok",null])", "showNews"},
    };
    for (const auto& [event, line] : outcomes) {
        page->answer("okCallback", event);
        EXPECT_EQ(page->calls.back(), formatString(R"(console.log["{0}"])", line));
    }
    // The cancelled confirmation in the table carried a third signature. It was not taken over,
    // because only an `ok` replaces the stored one.
    EXPECT_EQ(service.publishRequest()["resig"], "second seal");

    const std::pair<std::function<void()>, std::string> offered[] = {
        {[&] { service.showInviteBox(); }, "okClient.showInvite"},
        {[&] { service.checkIsGroupMember(); }, R"(console.log["OKSocialService.CheckIsGroupMember"])"},
        {[&] { service.setSize(800, 600); }, "gameSetSize[800,600]"},
        {[&] { service.getBalance(); }, "getBalance[]"},
        {[&] { service.shareWithFriends(); }, R"(okClient.showConfirmation["stream.publish",)"},
    };
    for (const auto& [operation, call] : offered) {
        operation();
        EXPECT_THAT(page->calls.back(), StartsWith(call));
    }
    EXPECT_THAT(page->calls, Contains(R"(console.log["ShareWithFriends"])"));
    EXPECT_THAT(page->calls, Contains(AllOf(StartsWith("okClient.showInvite"), HasSubstr("direct"))));
    openGroupPage(service);
    expectGroupPageOpened();
}

TEST_F(Portals, WithoutAPageOnlyTheGroupPageAndTheRestThatNeedsNoScriptWork) {
    // Must come before `enter`, which passes the page to the client.
    page = nullptr;
    // Each offered operation of the service.
    const std::tuple<const char*, std::function<void()>, bool> cases[] = {
        {"1",
         [this] {
             auto& vk = player->get<VKSocialService>();
             VKSocialService::CheckIsInMenu();
             vk.setSize(800, 600);
             vk.showInviteBox();
             vk.getAppUsers();
             vk.getBalance();
             vk.checkIsGroupMember();
             vk.GetDeals();
             vk.showDeals();
             vk.showDiscount("bonus", 10);
             vk.wallPost("hi");
             vk.shareWithFriends();
             openGroupPage(vk);
             expectGroupPageOpened();
         },
         true},
        {"4",
         [this] {
             auto& ok = player->get<OKSocialService>();
             ok.wallPost("hi");
             ok.shareWithFriends();
             ok.showInviteBox();
             ok.getAppUsers();
             ok.getBalance();
             ok.setSize(800, 600);
             ok.checkIsGroupMember();
             openGroupPage(ok);
             expectGroupPageOpened();
         },
         true},
        {"2",
         [this] {
             auto& mailRu = player->get<MailRuService>();
             mailRu.setSize(800, 600);
             mailRu.showInviteBox();
             mailRu.getAppUsers();
             mailRu.getBalance();
             mailRu.wallPost("hi");
             mailRu.ShareWithFriends();
             mailRu.checkIsGroupMember();
             openGroupPage(mailRu);
             expectGroupPageOpened();
         },
         false},
        {"3",
         [this] {
             auto& facebook = player->get<FBSocialService>();
             facebook.getAppUsers();
             facebook.getAppUsersPhoto();
             facebook.shareWithFriends();
             facebook.showPayment(5, 480, "");
         },
         false},
    };
    for (const auto& [id, offered, leavesFullScreen] : cases) {
        SCOPED_TRACE(id);
        ISocialService& service = enter(id);
        // Run after `enter`, because the functions fetch their service from the current client.
        offered();
        player->play(0.1);
        // Nothing offered so far may have left full screen, not even the order boxes that do leave
        // it when a page is there. This is checked before the payment, which changes the state on
        // portals 1 and 4.
        EXPECT_TRUE(player->get<GameApplication>().fullScreen());
        service.showPayment(5, 30, "2");
        player->play(0.1);
        EXPECT_EQ(player->get<GameApplication>().fullScreen(), !leavesFullScreen)
            << "the portal's dialog is to be seen";
        stopClient(*player);
    }
}

TEST_F(Portals, OKWritesTheStepsThatThePageRefusesToItsConsole) {
    // Set before the launch, because the connection is made while the client starts. One function
    // is refused at a time, so each failure can be matched to its step.
    page->refused = "okClient.connect";
    ISocialService& service = enter("4");
    page->refused = "okClient.showPayment";
    service.showPayment(5, 30, "2");
    EXPECT_TRUE(player->get<GameApplication>().fullScreen()) << "the dialog has not opened";
    page->refused = "okClient.sign";
    service.getUserData();
    player->get<OKSocialService>().getAppUsers();
    player->get<OKSocialService>().shareWithFriends();
    const auto written = [&](const std::string& heading) {
        // Matches a console line whose first argument is the heading with ` error` and whose
        // second is the message thrown by the page. `console.log` itself is not refused, so the
        // line can be recorded.
        return std::count_if(page->calls.begin(), page->calls.end(), [&](const std::string& call) {
            return call.starts_with(R"(console.log[")" + heading + R"( error","the page has no )");
        });
    };
    // Three requests are made while signing is refused: two of them are logged under the
    // `GetAppUsersPhoto` heading and one under its own.
    const std::pair<std::string, int> headings[] = {
        {"[integration.odnoklassniki.OKSocialService][config]", 1},
        {"[integration.odnoklassniki.OKSocialService][ShowPayment]", 1},
        {"[integration.odnoklassniki.OKSocialService][GetAppUsersPhoto]", 2},
        {"[OKSocialService][shareWithFriends]", 1},
    };
    for (const auto& [heading, times] : headings)
        EXPECT_EQ(written(heading), times) << heading;
}

}
