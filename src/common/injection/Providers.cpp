/*
 * Builds or hands out the objects behind the mappings. The factory's static steps are shared:
 * gather constructor arguments from the injector, create the object, inject its members, then run
 * its tagged methods. The singleton provider follows the same order but keeps the object between
 * creation and injection, and a value provider just returns the object it refers to.
 */
#include "common/injection/Providers.h"

#include "base/ScopeExit.h"
#include "common/injection/InjectionType.h"
#include "common/system/Cache.h"
#include "common/system/Type.h"
#include "common/system/errors/Errors.h"

namespace common::injection {

using system::Type;
using system::reflection::Method;
using system::reflection::Parameter;

void Provider::describe(Describe<Provider>& type) {
    type.base<TypeObject, IProvider>();
}

Provider::Provider() : type_(nullptr) {
    throw system::errors::AbstractClassError("AbstractClassError: " + classOf<Provider>().qualifiedName() +
                                             " class cannot be instantiated.");
}

Ref<Object> Provider::apply(IInjector&, const Class&) {
    throw system::errors::AbstractMethodError();
}

// Clears what `builtClass` reads, so a provider that builds must not be applied after this.
void Provider::dispose() {
    type_ = nullptr;
    value_.reset();
}

void ValueProvider::describe(Describe<ValueProvider>& type) {
    type.base<Provider>();
}

void ValueProvider::dispose() {
    object_.reset();
    Provider::dispose();
}

// The methods are copied in the order in which the reflected type lists them, and later run in
// that order.
FactoryConstructor::FactoryConstructor(const Class& type) {
    for (const Method* method : Type::of(type).methods())
        if (!method->getMetaData(Tag::CONSTRUCTOR).empty()) methods.push_back(*method);
}

void FactoryProvider::describe(Describe<FactoryProvider>& type) {
    type.base<Provider>();
}

Ref<Object> FactoryProvider::apply(IInjector& injector, const Class&) {
    Ref<Object> instance = newInstance(injector, builtClass());
    postInstance(injector, *instance);
    return instance;
}

Value::Array FactoryProvider::argumentsFor(IInjector& injector, const Method& method) {
    Value::Array arguments;
    for (const Parameter& parameter : method.parameters()) {
        // A parameter without a declared type is requested as `Object`.
        const Class& type = parameter.type ? *parameter.type : classOf<Object>();
        if (const Ref<IProvider> provider = injector.getProvider(type)) {
            arguments.push_back(provider->apply(injector, type));
        } else if (parameter.optional) {
            // Arguments are positional, so a gap cannot be skipped. For (a, b = 0, c = 0) with
            // providers for a and c only, just a is passed.
            break;
        } else {
            // Such an argument gets its members injected, but its "Constructor" methods are not
            // run.
            const Ref<Object> unshared = newInstance(injector, type);
            injector.inject(*unshared);
            arguments.push_back(unshared);
        }
    }
    return arguments;
}

Ref<Object> FactoryProvider::newInstance(IInjector& injector, const Class& type) {
    const Type& built = Type::of(type);
    return built.newInstance(argumentsFor(injector, built.constructorInfo())).object();
}

void FactoryProvider::postInstance(IInjector& injector, Object& object) {
    static const auto known = system::Cache::storageOf(classOf<FactoryProvider>(), "-info");
    // Members come first, so that the tagged methods can use them.
    injector.inject(object);
    const Class& type = Class::of(object);
    for (const Method& method : known->obtain<FactoryConstructor>(type, type).methods)
        method.invokeOn(object, argumentsFor(injector, method));
}

void SingletonProvider::describe(Describe<SingletonProvider>& type) {
    type.base<Provider>();
}

Ref<Object> SingletonProvider::apply(IInjector& injector, const Class& requested) {
    // If an interface and its class are both mapped to the class, a request for the interface
    // takes the object from the class's own mapping, and both share it. Without the comparison, a
    // class mapped to itself would ask for itself endlessly. When the injector gives nothing, the
    // object is built here.
    if (!instance_ && oneInstance_ && requested != builtClass()) instance_ = injector.getObject(builtClass());
    return instance_ ? instance_ : build(injector);
}

Ref<Object> SingletonProvider::build(IInjector& injector) {
    // A constructor argument may have this singleton injected, which builds it in a second, nested request.
    // A third request means that the constructors themselves need each other.
    if (buildsUnderWay_ == 2) throw IllegalOperationError(builtClass().qualifiedName() + " is needed to build itself");
    ++buildsUnderWay_;
    // Counts down on every way out, including an exception, so a failed build does not block later
    // ones.
    const ScopeExit done([this] { --buildsUnderWay_; });

    const Type& built = Type::of(builtClass());
    const Value::Array arguments = FactoryProvider::argumentsFor(injector, built.constructorInfo());
    // Gathering the arguments may have built the singleton in a nested request; that object is the
    // one to keep, and these arguments are dropped.
    if (instance_) return instance_;

    // Kept before it is injected, so that singletons can have each other as members.
    const Ref<Object> instance = instance_ = built.newInstance(arguments).object();
    FactoryProvider::postInstance(injector, *instance);
    return instance;
}

void SingletonProvider::dispose() {
    instance_.reset();
    Provider::dispose();
}

}
