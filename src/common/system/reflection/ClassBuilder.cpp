/*
 * Builds the runtime description of one class from the calls that `Describe` makes. `addBase`
 * copies the members of a base in, and the class's own members then replace the copies of the same
 * name. Variables, properties, methods and constants all pass through `add`, which remembers the
 * entry so that a following `addTag` can attach to it.
 */
#include "common/system/reflection/ClassBuilder.h"

#include "common/system/reflection/Access.h"

#include <algorithm>

namespace common::system::reflection {

using runtime::MemberDescription;

namespace {

/// The entry of that name, so that an override takes the place of what it overrides.
MemberDescription& slotOf(std::vector<MemberDescription>& members, std::string_view name) {
    const auto found = std::find_if(members.begin(), members.end(), [&](auto& member) { return member.name == name; });
    // A new entry has no name yet, so the caller has to assign it before the next look-up.
    return found != members.end() ? *found : members.emplace_back();
}

// When two bases share a member name, the one added later wins, in the place of the earlier.
void inherit(std::vector<MemberDescription>& members, const std::vector<MemberDescription>& inherited) {
    for (const MemberDescription& member : inherited)
        slotOf(members, member.name) = member;
}

/// Adds the classes that the list lacks, ahead of `Object`.
void merge(std::vector<const Class*>& list, const std::vector<const Class*>& classes) {
    // Adding B and Object to a list of A and Object gives A, B, Object. Without `Object` in the
    // list, the insertion goes to the end.
    for (const Class* type : classes)
        if (std::find(list.begin(), list.end(), type) == list.end())
            list.insert(std::find(list.begin(), list.end(), &Class::builtIn(Class::BuiltIn::Object)), type);
}

std::vector<runtime::ParameterDescription> describeParameters(ClassBuilder::Classes types, std::size_t required) {
    std::vector<runtime::ParameterDescription> parameters;
    // The size before the push is the parameter's index, so with three types and `required` 1 the
    // flags are false, true, true.
    for (const Class* type : types)
        parameters.push_back({type, parameters.size() >= required});
    return parameters;
}

bool injects(const MemberDescription& member) {
    return std::any_of(member.metadata.begin(), member.metadata.end(),
                       [](const runtime::TagDescription& tag) { return tag.name == ClassBuilder::INJECT; });
}

const Access* accessOf(const runtime::Accessor& read, const runtime::Accessor& write) {
    // A property from `Describe::setter` has an empty `read` and so comes out as `WRITEONLY`.
    return !write ? &Access::READONLY : read ? &Access::READWRITE : &Access::WRITEONLY;
}

}

// Has to run before the class adds its own members, since an inherited entry overwrites one of the
// same name.
void ClassBuilder::addBase(const Class& base) {
    runtime::Traits& traits = class_.instanceSide_.traits;
    const runtime::Traits& inherited = base.instanceSide().traits;
    merge(base.isInterface() ? traits.interfaces : traits.bases, {&base});
    merge(traits.bases, inherited.bases);
    merge(traits.interfaces, inherited.interfaces);
    inherit(traits.variables, inherited.variables);
    inherit(traits.accessors, inherited.accessors);
    inherit(traits.methods, inherited.methods);
    // The copying may have moved the entries that `last_` pointed into. A tag that comes next goes
    // to the class.
    last_ = nullptr;
}

// Leaves `last_` alone, so a tag that follows goes to the member described before, or else to the
// class.
void ClassBuilder::setConstructor(Class::Factory factory, Classes parameters, std::size_t required) {
    class_.factory_ = factory;
    class_.instanceSide_.traits.constructor = describeParameters(parameters, required);
}

MemberDescription& ClassBuilder::add(std::vector<MemberDescription>& members, const char* name, const Class* type) {
    MemberDescription& slot = slotOf(members, name);
    // Has to be read before the next line overwrites the base's entry and its tags. A new slot has
    // no `declaredBy`, and a member that this class repeats does not count as the base's.
    injectedBy_ = slot.declaredBy && slot.declaredBy != &class_ && injects(slot) ? slot.declaredBy : nullptr;
    // Replaces the whole entry, so an override starts without the tags of the base's member. The
    // pointer holds until the vector grows, and the next `add` sets it anew.
    last_ = &(slot = {.name = name, .type = type, .declaredBy = &class_});
    return *last_;
}

void ClassBuilder::addVariable(const char* name, const Class* type, Accessor read, Accessor write) {
    MemberDescription& variable = add(class_.instanceSide_.traits.variables, name, type);
    variable.access = accessOf(read, write);
    variable.read = read;
    variable.write = write;
}

void ClassBuilder::addProperty(const char* name, const Class* type, Accessor read, Accessor write) {
    MemberDescription& property = add(class_.instanceSide_.traits.accessors, name, type);
    property.access = accessOf(read, write);
    property.read = read;
    property.write = write;
}

void ClassBuilder::addMethod(const char* name, const Class* result, Classes parameters, Accessor invoke) {
    MemberDescription& method = add(class_.instanceSide_.traits.methods, name, result);
    // Passing the full count as `required` marks no parameter of a method as optional.
    method.parameters = describeParameters(parameters, parameters.size());
    method.invoke = invoke;
}

// Goes to the statics side, which `addBase` does not copy, so a derived class does not take over
// the constants of its base.
void ClassBuilder::addConstant(const char* name, const Class* type, const Value& value) {
    MemberDescription& constant = add(class_.staticsSide_.traits.variables, name, type);
    constant.access = &Access::READONLY;
    constant.constant = value;
}

void ClassBuilder::addTag(const char* name, const char* key, const char* value) {
    // Checked at the tag, not in `add`, because redescribing an injected member without injecting
    // it again is allowed. `last_` is tested too, since `addBase` clears only that pointer.
    if (last_ && injectedBy_ && std::string_view(name) == INJECT)
        throw ReferenceError(class_.qualifiedName() + " injects " + last_->name + ", which its base " +
                             injectedBy_->qualifiedName() + " injects already");
    runtime::TagDescription& tag = (last_ ? last_->metadata : class_.instanceSide_.traits.metadata).emplace_back();
    tag.name = name;
    // `inject` without an id passes the key "name" with a null value, which leaves the tag without
    // a pair.
    if (value) tag.value.emplace_back(key ? key : "", value);
}

}
