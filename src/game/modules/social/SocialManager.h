#pragma once

#include "game/Prelude.h"

namespace game::modules {

struct SocialType {
    static constexpr int NONE = -1, DEFAULT = 0, VKONTAKTE = 1, MAILRU = 2, FACEBOOK = 3, ODNOKLASSNIKI = 4;
    static constexpr int ANDROID = 5, PENGYOU = 6, IOS = 7;
};

/// The portal that the game runs in.
class ISocialService : public virtual Object {
public:
    virtual void initilize() = 0;
    virtual void getUserData() = 0;
    /// `resourseCount` is the gems that the product gives, `item` its id.
    virtual void showPayment(int price, int resourseCount, const std::string& item) = 0;
    /// The word after a price of that amount.
    virtual std::string getCurrencyPrefix(int amount) const = 0;
    virtual int id() const = 0;
    virtual std::string prefix() const = 0;
};

/// The services by portal id. It passes every call on to the current one.
class SocialManager : public ISocialService {
public:
    static void describe(Describe<SocialManager>& type) { type.base<ISocialService>(); }

    void map(ISocialService& service, int id) { services_[id] = service; }

    /// An id that has no service takes that of `SocialType::NONE`.
    void select(int id) {
        current_ = services_[services_.contains(id) ? id : SocialType::NONE];
        initilize();
        getUserData();
    }

    ISocialService* current() const { return current_.get(); }
    void setCurrent(ISocialService* service) { current_ = service; }

    void initilize() override { current_->initilize(); }
    void getUserData() override { current_->getUserData(); }
    void showPayment(int price, int resourseCount, const std::string& item) override {
        current_->showPayment(price, resourseCount, item);
    }
    std::string getCurrencyPrefix(int amount) const override { return current_->getCurrencyPrefix(amount); }
    int id() const override { return current_ ? current_->id() : SocialType::NONE; }
    std::string prefix() const override { return current_->prefix(); }

private:
    std::map<int, Weak<ISocialService>> services_;
    Weak<ISocialService> current_;
};

}
