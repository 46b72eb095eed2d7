/*
 * Builds the queryable picture of one side of a class, its statics or its instances. The
 * constructor fetches the description from the runtime and sorts it into one list of records for
 * each kind of member, then strings pointers to all of them together in `members_`. The lookups
 * and filters only read these lists and hand out pointers into them, which stay valid as long as
 * the reflection lives. The opposite side is made on demand and kept.
 */
#include "common/system/reflection/Reflection.h"

#include "common/system/Proxy.h"
#include "runtime/RuntimeTypeInfo.h"

#include <algorithm>

namespace common::system::reflection {

namespace {

// Applies to the arguments that are left after `newInstance()` has dropped the surplus ones.
constexpr std::size_t MAX_ARGUMENTS = 30;

template <class Record>
std::vector<const Record*> pointersTo(const std::vector<Record>& records) {
    std::vector<const Record*> pointers;
    for (const Record& record : records)
        pointers.push_back(&record);
    return pointers;
}

// The first match in declaration order, or null.
template <class Record>
const Record* findByName(const std::vector<Record>& records, std::string_view name) {
    const auto found = std::find_if(records.begin(), records.end(), [&](auto& r) { return r.name() == name; });
    return found == records.end() ? nullptr : &*found;
}

}

void Reflection::describe(Describe<Reflection>& type) {
    type.base<TypeObject>();
}

// `constructor_` is built from `description_`, so `description_` must stay declared before it in
// the class.
Reflection::Reflection(const Class& type, bool instanceSide)
    : class_(type), description_(instanceSide ? runtime::RuntimeTypeInfo::describeInstance(type)
                                              : runtime::RuntimeTypeInfo::describeType(type)),
      constructor_(type, description_.traits.constructor) {
    for (const runtime::MemberDescription& variable : description_.traits.variables) {
        // Compares addresses, so only the shared `READONLY` object itself marks a constant; every
        // other variable becomes a field.
        if (variable.access == &Access::READONLY)
            constants_.emplace_back(variable);
        else
            fields_.emplace_back(variable);
    }
    for (const runtime::MemberDescription& accessor : description_.traits.accessors)
        properties_.emplace_back(accessor);
    for (const runtime::MemberDescription& method : description_.traits.methods)
        methods_.emplace_back(method);

    // Takes addresses of the records, so it may run only once all four lists are full: a list that
    // grows moves its records and would leave these pointers dangling.
    const auto list = [&](const auto& records) {
        for (const Member& record : records)
            members_.push_back(&record);
    };
    list(constants_);
    list(fields_);
    list(properties_);
    list(methods_);
}

const runtime::RuntimeTypeInfo& Reflection::domain() {
    static const runtime::RuntimeTypeInfo registry;
    return registry;
}

// The side made here does not know its maker. Asking it for its own opposite makes a third
// reflection, so compare classes, not the addresses of reflections.
const Reflection& Reflection::classReflection() const {
    if (isStatic()) return *this;
    if (!otherSide_) otherSide_ = make<Reflection>(class_, false);
    return *otherSide_;
}

const Reflection& Reflection::factoryReflection() const {
    if (!isStatic()) return *this;
    // One field serves both methods, since a given reflection only ever has to make the side that
    // it is not.
    if (!otherSide_) otherSide_ = make<Reflection>(class_, true);
    return *otherSide_;
}

bool Reflection::isProxy() const {
    return isFactory() && class_.isA(classOf<Proxy>()) && !isVector() && !isFunction();
}

bool Reflection::isPrimitive() const {
    using Kind = Class::BuiltIn;
    const auto kinds = {Kind::Int, Kind::Uint, Kind::Number, Kind::String, Kind::Boolean};
    return std::any_of(kinds.begin(), kinds.end(), [&](Kind kind) { return class_.is(kind); });
}

bool Reflection::isExtendedClass(const Class* type) const {
    return std::count(description_.traits.bases.begin(), description_.traits.bases.end(), type) > 0;
}

bool Reflection::isImplementedInterface(const Class* type) const {
    return std::count(description_.traits.interfaces.begin(), description_.traits.interfaces.end(), type) > 0;
}

std::vector<const Constant*> Reflection::constants() const {
    return pointersTo(constants_);
}

std::vector<const Field*> Reflection::fields() const {
    return pointersTo(fields_);
}

// Null selects all properties, which `properties()` relies on.
std::vector<const Property*> Reflection::getProperties(const Access* access) const {
    std::vector<const Property*> selected = pointersTo(properties_);
    std::erase_if(selected, [&](const Property* property) { return access && property->access() != *access; });
    return selected;
}

std::vector<const Method*> Reflection::methods() const {
    return pointersTo(methods_);
}

std::vector<const Member*> Reflection::getMembers(const MemberType* memberType) const {
    std::vector<const Member*> selected = members_;
    std::erase_if(selected, [&](const Member* member) { return memberType && member->memberType() != *memberType; });
    return selected;
}

const Field* Reflection::getField(std::string_view name) const {
    return findByName(fields_, name);
}

const Property* Reflection::getProperty(std::string_view name) const {
    return findByName(properties_, name);
}

const Method* Reflection::getMethod(std::string_view name) const {
    return findByName(methods_, name);
}

// Searches in the order of `members_`, so with equal names a constant wins over a field, a field
// over a property and a property over a method.
const Member* Reflection::getMember(std::string_view name) const {
    const auto found = std::find_if(members_.begin(), members_.end(), [&](auto* m) { return m->name() == name; });
    return found == members_.end() ? nullptr : *found;
}

std::vector<MetaData> Reflection::getMetaData(std::string_view name) const {
    return MetaData::select(description_.traits.metadata, name);
}

// With one required and one optional parameter, no argument throws, one is passed on as it is, and
// of three the first two are passed. If more than `MAX_ARGUMENTS` remain after that cut, nothing
// is constructed and the result is a null value.
Value Reflection::newInstance(Arguments arguments) const {
    if (arguments.size() < constructor_.requiredParameterCount())
        throw ArgumentError(classOf<Reflection>().qualifiedName() + ", newInstance() - wrong number of arguments");
    const std::size_t count = std::min(arguments.size(), constructor_.parameters().size());
    return count > MAX_ARGUMENTS ? Value(nullptr) : class_.construct(arguments.first(count));
}

}
