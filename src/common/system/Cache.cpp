/*
 * Holds results in one root cache, whose named storages are caches themselves. A class usually
 * gets its storage through `storageOf` and fills it by key, while types and enumerations have
 * tables of their own, keyed by the address of the class. Lookups answer null for what is absent,
 * and setters replace what is there.
 */
#include "common/system/Cache.h"

namespace common::system {

namespace {

// Does not insert on a miss, as indexing would. The pointer leads into the map and is good only
// while that entry exists.
template <class Map, class Key>
const typename Map::mapped_type* lookUp(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}

void Cache::describe(Describe<Cache>& type) {
    type.base<TypeObject>().dynamic();
}

Cache& Cache::cache() {
    // Never destroyed: its pools may hold objects whose window and renderer are gone by the time the process ends.
    static Cache& instance = *new Cache;
    return instance;
}

// The class "a::B" with the ending "-info" gets the storage "a::B-info". Whoever holds the
// returned reference keeps that storage and its contents, even when the root is cleared.
Ref<Cache> Cache::storageOf(const Class& owner, std::string_view ending) {
    return &cache().getStorage(owner.qualifiedName() + std::string(ending));
}

void Cache::clear() {
    values_.clear();
    slots_.clear();
    storages_.clear();
    enumLists_.clear();
    enums_.clear();
    types_.clear();
}

Value Cache::getValue(const Value& key) const {
    const Value* value = lookUp(values_, key);
    return value ? *value : nullptr;
}

Cache& Cache::getStorage(const std::string& storageName) {
    // The first mention of a name creates its storage, and this includes mere queries through
    // `getStorageValue` and `hasStorageValue`.
    Ref<Cache>& storage = storages_[storageName];
    if (!storage) storage = make<Cache>();
    return *storage;
}

const Value& Cache::setStorageValue(const std::string& storageName, const Value& key, Value value) {
    return getStorage(storageName).setValue(key, std::move(value));
}

Value Cache::getStorageValue(const std::string& storageName, const Value& key) {
    return getStorage(storageName).getValue(key);
}

bool Cache::hasStorageValue(const std::string& storageName, const Value& key) {
    return getStorage(storageName).hasValue(key);
}

const Type* Cache::getTypeCache(const Class& type, bool isFactory) const {
    // Each class has two sides, at index 0 and, for the factory, 1. An unknown class and an unset
    // side both give null.
    const auto* sides = lookUp(types_, &type);
    return sides ? (*sides)[isFactory].get() : nullptr;
}

void Cache::setTypeCache(const Class& type, bool isFactory, Ref<const Type> value) {
    types_[&type][isFactory] = std::move(value);
}

const Enum* Cache::getEnum(const Class& enumClass, const Value& value) const {
    const auto* instances = lookUp(enums_, &enumClass);
    const auto* instance = instances ? lookUp(*instances, value) : nullptr;
    return instance ? *instance : nullptr;
}

void Cache::setEnum(const Class& enumClass, const Value& value, const Enum& current) {
    // Only the address is stored, so the instance must outlive its entry.
    enums_[&enumClass][value] = &current;
}

const std::vector<const Enum*>* Cache::getEnums(const Class& enumClass) const {
    // Null means that no list was set, which differs from an empty list.
    return lookUp(enumLists_, &enumClass);
}

const std::vector<const Enum*>& Cache::setEnums(const Class& enumClass, std::vector<const Enum*> value) {
    return enumLists_[&enumClass] = std::move(value);
}

}
