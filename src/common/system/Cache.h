#pragma once

#include "common/system/TypeObject.h"

#include <map>
#include <unordered_map>

namespace common::system {

class Enum;

/// The one process-wide store of what is built once a class: types, enumeration tables, descriptions and pools.
class Cache : public TypeObject {
public:
    static void describe(Describe<Cache>& type);

    static Cache& cache();

    /// The storage named after a class, with an ending: where that class keeps its per-class results.
    static Ref<Cache> storageOf(const Class& owner, std::string_view ending);

    /// Empties every store. Types that were handed out before must not be used again.
    void clear();

    const Value& setValue(const Value& key, Value value) { return values_[key] = std::move(value); }
    /// Null when there is none.
    Value getValue(const Value& key) const;
    bool hasValue(const Value& key) const { return values_.contains(key); }
    void removeValue(const Value& key) { values_.erase(key); }

    /// The object under the key, made from the arguments when there is none yet.
    template <class T, class... Args>
    T& obtain(const Value& key, const Args&... args) {
        const auto found = values_.find(key);
        return cast<T>(*(found != values_.end() ? found->second : setValue(key, make<T>(args...))).object());
    }

    Cache& getStorage(const std::string& storageName);
    const Value& setStorageValue(const std::string& storageName, const Value& key, Value value);
    Value getStorageValue(const std::string& storageName, const Value& key);
    bool hasStorageValue(const std::string& storageName, const Value& key);

    Value& slot(const std::string& name) { return slots_[name]; }

    /// The object in a named slot, made when there is none yet.
    template <class T>
    Ref<T> slotObject(const std::string& name) {
        if (slot(name).isNone()) slot(name) = make<T>();
        return slot(name).as<T>();
    }

    const Type* getTypeCache(const Class& type, bool isFactory) const;
    void setTypeCache(const Class& type, bool isFactory, Ref<const Type> value);

    const Enum* getEnum(const Class& enumClass, const Value& value) const;
    bool containsEnumClass(const Class& enumClass) const { return enums_.contains(&enumClass); }
    void setEnumClass(const Class& enumClass) { enums_[&enumClass]; }
    void setEnum(const Class& enumClass, const Value& value, const Enum& current);
    const std::vector<const Enum*>* getEnums(const Class& enumClass) const;
    const std::vector<const Enum*>& setEnums(const Class& enumClass, std::vector<const Enum*> value);

private:
    template <class V>
    using ByClass = std::unordered_map<const Class*, V>;
    template <class V>
    using ByValue = std::unordered_map<Value, V, Value::Hash>;

    ByClass<std::array<Ref<const Type>, 2>> types_;
    ByClass<ByValue<const Enum*>> enums_;
    ByClass<std::vector<const Enum*>> enumLists_;
    std::map<std::string, Ref<Cache>> storages_;
    ByValue<Value> values_;
    std::map<std::string, Value> slots_;
};

}
