#include "host/PortalClients.h"

namespace host {

Value OkClient::call(const std::string& method, Arguments arguments) {
    return page_ ? page_->call("okClient." + method, arguments) : Value();
}

void OkClient::setKeys(const std::string& applicationKey, const std::string& sessionSecretKey,
                       const std::string& secretKey, const std::string& sessionKey) {
    call("setKeys", {applicationKey, sessionSecretKey, secretKey, sessionKey});
}

Value OkClient::sign(const Value& parameters, bool forceSessionKey, const std::string& format) {
    const Value signedParameters = call("sign", {parameters, forceSessionKey, format});
    return signedParameters.isMap() ? signedParameters : parameters;
}

void OkClient::connect(const std::string& connectionName) {
    if (!page_) return;
    page_->addCallback("okConnected", {this, [this] { connected(); }});
    page_->addCallback("okCallback", {this, [this](Arguments event) {
                                          calledBack(event[0].toString(), event[1].toString(), event[2]);
                                      }});
    call("connect", {connectionName});
}

void OkClient::showPayment(const std::string& name, const std::string& description, const std::string& code, int price,
                           const std::string& currency, const std::string& callback) {
    call("showPayment", {name, description, code, price, nullptr, nullptr, currency, callback});
}

void OkClient::showConfirmation(const std::string& method, const std::string& text, const Value& signature) {
    call("showConfirmation", {method, text, signature});
}

void OkClient::showInvite(const std::string& text, const std::string& parameters) {
    call("showInvite", {text, parameters});
}

void MailRuBridge::init(const std::string& elementId, const std::string& privateKey) {
    if (!page_) return;
    page_->addCallback("mailruReady", {this, [this] { ready(); }});
    page_->addCallback("mailruStreamPublish",
                       {this, [this](Arguments event) { streamPublished(event[0]["status"].toString()); }});
    page_->call("mailruBridge.init", {elementId, privateKey});
}

}
