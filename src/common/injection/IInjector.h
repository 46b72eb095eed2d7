#pragma once

#include "common/system/TypeObject.h"

namespace common::injection {

class IInjector;

class IProvider : public virtual IDisposable {
public:
    static void describe(Describe<IProvider>& type);

    /// The object for a request of that class. `injector` is the one that was asked, which may be a descendant of the
    /// one that holds this provider.
    virtual Ref<Object> apply(IInjector& injector, const Class& requested) = 0;
};

/// Says how one key of an injector is served. Each `to…` replaces, and disposes of, the key's former provider.
class IMapping : public virtual IDisposable {
public:
    static void describe(Describe<IMapping>& type);

    virtual IProvider* provider() const = 0;

    virtual void toFactory(const Class& type) = 0;
    virtual void toValue(Ref<Object> object) = 0;
    /// Like `toValue`, but does not keep the object alive: for whatever owns the injector.
    virtual void toBorrowedValue(Object& object) = 0;
    /// With `oneInstance`, the object is shared with the mapping of `type` itself, when there is one.
    virtual void toSingleton(const Class& type, bool oneInstance = true) = 0;
    virtual void toProvider(Ref<IProvider> provider) = 0;
    virtual void asSingleton() = 0;
    virtual void asFactory() = 0;
};

/// Maps a class, with a name if need be, to the object that serves it. What it does not map, it asks its parent for.
/// A class that nobody mapped gives no object and no error.
class IInjector : public virtual Object {
public:
    /// Fills the members that the object's class describes with `inject`.
    virtual void inject(Object& object) = 0;
    virtual IMapping& map(const Class& type, std::string_view name = {}) = 0;
    virtual void unmap(const Class& type, std::string_view name = {}) = 0;
    virtual IInjector* parent() const = 0;
    virtual Ref<Object> getObject(const Class& type, std::string_view name = {}) = 0;
    virtual IProvider* getProvider(const Class& type, std::string_view name = {}) const = 0;

    template <class T>
    IMapping& map(std::string_view name = {}) {
        return map(classOf<T>(), name);
    }

    template <class T>
    Ref<T> getObject(std::string_view name = {}) {
        return getObject(classOf<T>(), name).template as<T>();
    }

    /// Maps each of the classes to one object that is owned elsewhere.
    template <class... Names>
    void mapBorrowed(Object& object) {
        (map<Names>().toBorrowedValue(object), ...);
    }
};

}
