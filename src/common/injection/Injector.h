/*
 * Declares an injector and the mapping objects through which its callers choose providers. Both
 * are stored in the injector under the same keys, and a mapping has only a weak link back, so the
 * two do not keep each other alive. A mapping works through `mapProvider` and `getProviderBy`,
 * which means that a reference got from `map` must not be used once its key is unmapped or the
 * injector disposed of.
 */
#pragma once

#include "common/injection/IInjector.h"

#include <unordered_map>

namespace common::injection {

class InjectionType;

/// Owns its mappings and providers, and through them its singletons.
class Injector : public TypeObject, public IInjector, public IDisposable {
public:
    static void describe(Describe<Injector>& type);

    explicit Injector(IInjector* parent = nullptr) : parent_(parent) {}

    using IInjector::getObject;
    using IInjector::map;

    /// Every injector of the chain makes a pass, the root first, so that the nearest mapping wins.
    void inject(Object& object) override;
    IMapping& map(const Class& type, std::string_view name = {}) override;
    void unmap(const Class& type, std::string_view name = {}) override;
    IInjector* parent() const override { return parent_.get(); }
    // Takes effect with the next lookup, since nothing is copied from a parent. The chain must not
    // form a loop, as lookups follow it until there is no parent.
    void setParent(IInjector* parent) { parent_ = parent; }
    Ref<Object> getObject(const Class& type, std::string_view name = {}) override;
    IProvider* getProvider(const Class& type, std::string_view name = {}) const override;

    // Stores the provider without making an `IMapping` for the key.
    void mapProvider(const Class& type, Ref<IProvider> provider, std::string_view name = {});
    void unmapProvider(const Class& type, std::string_view name = {});
    /// Does not ask the parent.
    IProvider* getProviderBy(const std::string& key) const;

    const InjectionType& getInjectionType(const Value& value) const;

    // Empties both tables but keeps the parent, so later requests still reach it.
    void dispose() override;

private:
    std::unordered_map<std::string, Ref<IMapping>> mappings_;
    std::unordered_map<std::string, Ref<IProvider>> providers_;
    Weak<IInjector> parent_;
};

/// Holds no provider itself: it stores them in its injector.
class Mapping : public TypeObject, public IMapping {
public:
    static void describe(Describe<Mapping>& type);

    Mapping(Injector& injector, const Class& type, std::string_view name);

    // Looked up on each call, so it also shows a provider that was set directly on the injector. A
    // parent's provider is not reported.
    IProvider* provider() const override { return injector_->getProviderBy(key_); }
    void toFactory(const Class& type) override;
    void toValue(Ref<Object> object) override;
    void toBorrowedValue(Object& object) override;
    void toSingleton(const Class& type, bool oneInstance = true) override;
    void toProvider(Ref<IProvider> provider) override { injector_->mapProvider(type_, std::move(provider), name_); }
    void asSingleton() override { toSingleton(type_); }
    void asFactory() override { toFactory(type_); }
    // Cuts only the link; the provider stays in the injector until it is dropped there.
    void dispose() override { injector_.reset(); }

private:
    Weak<Injector> injector_;
    const Class& type_;
    // `key_` is derived from the class and name for reading; `mapProvider` takes the two apart, so
    // the name is kept as well.
    std::string name_, key_;
};

}
