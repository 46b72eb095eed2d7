#pragma once

#include "common/injection/IInjector.h"
#include "common/system/reflection/Member.h"

namespace common::injection {

/// Disposing of a provider forgets what it hands out, and never disposes of that.
///
/// Only its kinds are made: building a `Provider` itself raises an `AbstractClassError`, and its `apply` an
/// `AbstractMethodError`.
class Provider : public TypeObject, public IProvider {
public:
    static void describe(Describe<Provider>& type);

    Provider();

    Ref<Object> apply(IInjector& injector, const Class& requested) override;
    void dispose() override;

protected:
    Provider(const Class& type, Ref<const Object> value) : type_(&type), value_(std::move(value)) {}

    /// The class to build, for the providers whose value is one.
    const Class& builtClass() const { return cast<Class>(*value_); }

    const Class* type_;
    Ref<const Object> value_;
};

class ValueProvider : public Provider {
public:
    static void describe(Describe<ValueProvider>& type);

    ValueProvider(const Class& type, const Ref<Object>& value, bool owned = true)
        : Provider(type, owned ? value : nullptr), object_(value) {}

    Ref<Object> apply(IInjector&, const Class&) override { return object_.lock(); }
    void dispose() override;

private:
    Weak<Object> object_;
};

/// The methods of one class that are tagged "Constructor".
class FactoryConstructor : public Object {
public:
    explicit FactoryConstructor(const Class& type);

    std::vector<system::reflection::Method> methods;
};

/// Builds a new object for every request.
class FactoryProvider : public Provider {
public:
    static void describe(Describe<FactoryProvider>& type);

    FactoryProvider(const Class& type, const Class& built) : Provider(type, &built) {}

    Ref<Object> apply(IInjector& injector, const Class& requested) override;

    /// An argument for each parameter, up to the first optional one that nothing provides.
    /// A required one that nothing provides is built anew.
    static Value::Array argumentsFor(IInjector& injector, const system::reflection::Method& method);
    static Ref<Object> newInstance(IInjector& injector, const Class& type);
    /// Injects the object and runs its "Constructor" methods.
    static void postInstance(IInjector& injector, Object& object);
};

/// Builds its object on the first request, through the injector that was asked, and owns it from then on.
class SingletonProvider : public Provider {
public:
    static void describe(Describe<SingletonProvider>& type);

    SingletonProvider(const Class& type, const Class& built, bool oneInstance = true)
        : Provider(type, &built), oneInstance_(oneInstance) {}

    Ref<Object> apply(IInjector& injector, const Class& requested) override;
    void dispose() override;

private:
    Ref<Object> build(IInjector& injector);

    bool oneInstance_;
    int buildsUnderWay_ = 0;
    Ref<Object> instance_;
};

}
