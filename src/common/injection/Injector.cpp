/*
 * Serves requests for objects from two tables that share their keys: the mappings that callers
 * configure and the providers that do the work. A mapping turns each `to…` call into a provider
 * and hands it back to its injector, so lookups read only the provider table before they turn to
 * the parent. The injector that was asked is passed on to the provider, even when an ancestor
 * holds it, so that dependencies are looked up from where the request began.
 */
#include "common/injection/Injector.h"

#include "common/injection/InjectionType.h"
#include "common/injection/Providers.h"
#include "common/system/ClassType.h"

namespace common::injection {

namespace {

// A class "a::B" has the key "a::B" without a name and "a::B|x" under the name "x".
std::string keyOf(const Class& type, std::string_view name) {
    return name.empty() ? type.qualifiedName() : type.qualifiedName() + "|" + std::string(name);
}

/// Takes the entry out before it is disposed of: its disposal may come back to the injector.
template <class Map>
void drop(Map& entries, const std::string& key) {
    // The extracted node lives until the end of the statement, so the entry is still referenced
    // while it is disposed of. An absent key or an empty entry does nothing.
    if (const auto node = entries.extract(key); node && node.mapped()) node.mapped()->dispose();
}

// Runs while the new provider is being made, so a refused interface leaves the key's former
// provider in place.
const Class& buildable(const Class& type) {
    if (type.isInterface())
        throw ArgumentError("The constructor of" + type.toString() +
                            " is not implemented. Cannot create an interface " + type.toString());
    return type;
}

}

void IProvider::describe(Describe<IProvider>& type) {
    type.base<IDisposable>();
}

void IMapping::describe(Describe<IMapping>& type) {
    type.base<IDisposable>();
}

void Injector::describe(Describe<Injector>& type) {
    type.base<TypeObject, IInjector, IDisposable>();
}

// A point without a provider keeps its value. The pass is repeated for each injector of the chain,
// so a factory mapped at the root of a chain of two is applied twice, and the member ends up with
// the second object.
void Injector::inject(Object& object) {
    if (parent_) parent_->inject(object);
    for (const TypeInfo& point : InjectionType::of(Class::of(object)).points())
        if (const Ref<IProvider> provider = getProvider(*point.type, point.id))
            point.member.writeValue(object, provider->apply(*this, *point.type));
}

IMapping& Injector::map(const Class& type, std::string_view name) {
    Ref<IMapping>& mapping = mappings_[keyOf(type, name)];
    // Asking again for a key returns the same mapping, with its provider untouched.
    if (!mapping) mapping = make<Mapping>(*this, type, name);
    return *mapping;
}

void Injector::unmap(const Class& type, std::string_view name) {
    const std::string key = keyOf(type, name);
    // A provider set through `mapProvider` for a key that has no mapping is left alone here;
    // `unmapProvider` removes it.
    if (!mappings_.contains(key)) return;
    drop(providers_, key);
    drop(mappings_, key);
}

Ref<Object> Injector::getObject(const Class& type, std::string_view name) {
    // The reference keeps the provider alive through its own `apply`, even if that call remaps the
    // key.
    const Ref<IProvider> provider = getProvider(type, name);
    return provider ? provider->apply(*this, type) : nullptr;
}

IProvider* Injector::getProvider(const Class& type, std::string_view name) const {
    // A named request is not answered by the unnamed mapping of the same class.
    if (IProvider* own = name.empty() ? getProviderBy(type.qualifiedName()) : getProviderBy(keyOf(type, name)))
        return own;
    return parent_ ? parent_->getProvider(type, name) : nullptr;
}

void Injector::mapProvider(const Class& type, Ref<IProvider> provider, std::string_view name) {
    unmapProvider(type, name);
    providers_[keyOf(type, name)] = std::move(provider);
}

void Injector::unmapProvider(const Class& type, std::string_view name) {
    drop(providers_, keyOf(type, name));
}

IProvider* Injector::getProviderBy(const std::string& key) const {
    const auto found = providers_.find(key);
    return found == providers_.end() ? nullptr : found->second.get();
}

const InjectionType& Injector::getInjectionType(const Value& value) const {
    const Class* type = system::ClassType::getAsClass(value);
    if (!type) throw TypeError("no value has no class");
    return InjectionType::of(*type);
}

void Injector::dispose() {
    // Starts again from the first entry each time, because a disposal may change the table and
    // spoil an iterator. The key is copied, as the entry that holds it is taken out.
    while (!providers_.empty())
        drop(providers_, std::string(providers_.begin()->first));
    while (!mappings_.empty())
        drop(mappings_, std::string(mappings_.begin()->first));
}

void Mapping::describe(Describe<Mapping>& type) {
    type.base<TypeObject, IMapping>();
}

Mapping::Mapping(Injector& injector, const Class& type, std::string_view name)
    : injector_(injector), type_(type), name_(name), key_(keyOf(type, name)) {}

void Mapping::toFactory(const Class& type) {
    toProvider(make<FactoryProvider>(type_, buildable(type)));
}

void Mapping::toValue(Ref<Object> object) {
    toProvider(make<ValueProvider>(type_, object));
}

void Mapping::toBorrowedValue(Object& object) {
    toProvider(make<ValueProvider>(type_, &object, false));
}

void Mapping::toSingleton(const Class& type, bool oneInstance) {
    toProvider(make<SingletonProvider>(type_, buildable(type), oneInstance));
}

}
