#pragma once

#include "base/Signal.h"
#include "host/Page.h"

// The two portals' own client components. Each is a script of the page, reached through the page's bridge; without a
// page every call is ignored.
namespace host {

/// The page's `okClient`.
class OkClient final : public virtual Object {
public:
    explicit OkClient(Page* page) : page_(page) {}

    void setKeys(const std::string& applicationKey, const std::string& sessionSecretKey, const std::string& secretKey,
                 const std::string& sessionKey);
    /// The parameters with the portal's signing fields added, the signature under "sig".
    Value sign(const Value& parameters, bool forceSessionKey, const std::string& format);

    void connect(const std::string& connectionName);
    void showPayment(const std::string& name, const std::string& description, const std::string& code, int price,
                     const std::string& currency, const std::string& callback);
    void showConfirmation(const std::string& method, const std::string& text, const Value& signature);
    void showInvite(const std::string& text, const std::string& parameters);

    Signal<> connected;
    /// The outcome of a dialog: its method, its result and its data.
    Signal<const std::string&, const std::string&, const Value&> calledBack;

private:
    Value call(const std::string& method, Arguments arguments);

    Weak<Page> page_;
};

/// The page's `mailruBridge`.
class MailRuBridge final : public virtual Object {
public:
    explicit MailRuBridge(Page* page) : page_(page) {}

    void init(const std::string& elementId, const std::string& privateKey);

    Signal<> ready;
    /// Carries the post's status.
    Signal<const std::string&> streamPublished;

private:
    Weak<Page> page_;
};

}
