/*
 * Finds enum instances by value and lists them in sorted order. Both lookups go to the shared
 * Cache first and fall back to scan, which reads a class's static constants through reflection and
 * enters them there. getEnums also sorts the scanned list and stores it, so that later calls can
 * skip both steps.
 */
#include "common/system/Enum.h"

#include "common/system/Cache.h"
#include "common/system/Type.h"

#include <algorithm>

namespace common::system {

namespace {

bool extendsEnum(const Class* type) {
    return type && Type::of(*type).isSubclassOf(&classOf<Enum>());
}

/// Enters the instances that the class holds into the cache, and gives them in declaration order.
std::vector<const Enum*> scan(const Class& enumClass) {
    if (!extendsEnum(&enumClass))
        throw ArgumentError("ArgumentError: " + enumClass.qualifiedName() +
                            " does not extend: " + classOf<Enum>().qualifiedName());
    Cache& cache = Cache::cache();
    // Entered ahead of the instances, and so also for a class without any enum constants.
    cache.setEnumClass(enumClass);
    std::vector<const Enum*> instances;
    for (const reflection::Constant* constant : Type::of(enumClass).classType().constants()) {
        // Constants of other types may stand beside the instances and are passed over.
        if (!extendsEnum(constant->type())) continue;
        const Enum& instance = *constant->readValue(enumClass).as<Enum>();
        cache.setEnum(enumClass, instance.value(), instance);
        instances.push_back(&instance);
    }
    return instances;
}

}

void Enum::describe(Describe<Enum>& type) {
    type.base<TypeObject, IEquatable, IComparable>().property("value", &Enum::value);
}

// No enum to compare with sorts lower, hence 1. Two texts compare as text, so "10" comes before
// "9"; in any other pairing both become numbers, and 2 against 5 gives 0 - 1 = -1.
int Enum::compareTo(const Value& value) const {
    const Ref<Enum> other = value.as<Enum>();
    if (!other) return 1;
    const auto order = [](const auto& a, const auto& b) { return int(a > b) - int(a < b); };
    if (value_.isText() && other->value_.isText()) return order(value_.text(), other->value_.text());
    return order(value_.toNumber(), other->value_.toNumber());
}

const Enum* Enum::getEnum(const Class& enumClass, const Value& value) {
    if (!Cache::cache().containsEnumClass(enumClass)) scan(enumClass);
    return Cache::cache().getEnum(enumClass, value);
}

const std::vector<const Enum*>& Enum::getEnums(const Class& enumClass) {
    if (const auto* sorted = Cache::cache().getEnums(enumClass)) return *sorted;
    std::vector<const Enum*> instances = scan(enumClass);
    // std::sort promises no order among instances with equal values.
    std::sort(instances.begin(), instances.end(), [](const Enum* a, const Enum* b) { return a->compareTo(b) < 0; });
    return Cache::cache().setEnums(enumClass, std::move(instances));
}

void NameEnum::describe(Describe<NameEnum>& type) {
    type.base<Enum>().property("name", &NameEnum::name);
}

}
