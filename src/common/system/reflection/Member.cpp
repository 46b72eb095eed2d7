/*
 * Wraps the runtime's member descriptions in records that can be inspected and used to read, write
 * or call a member. A member keeps its own copy of the description, and the functions in it decide
 * what is allowed: without the matching one the access ends in a `ReferenceError`, save that a
 * constant answers with its stored value.
 */
#include "common/system/reflection/Member.h"

#include <algorithm>

namespace common::system::reflection {

MetaData::MetaData(const runtime::TagDescription& tag) : name_(tag.name) {
    for (const auto& [key, value] : tag.value)
        arguments_.push_back({key, value});
}

std::vector<MetaData> MetaData::select(const std::vector<runtime::TagDescription>& tags, std::string_view name) {
    std::vector<MetaData> selected;
    for (const runtime::TagDescription& tag : tags)
        if (name.empty() || tag.name == name) selected.emplace_back(tag);
    return selected;
}

// Keeps repeated arguments of that name, in the order of the tag; empty when there is none.
std::vector<Argument> MetaData::getArgument(std::string_view name) const {
    std::vector<Argument> matching = arguments_;
    std::erase_if(matching, [&](const Argument& argument) { return argument.name != name; });
    return matching;
}

// For a method the description's type is that of its result, which `returnType()` gives; the
// member itself is a function.
const Class* Member::type() const {
    return memberType() == MemberType::METHOD ? &Class::builtIn(Class::BuiltIn::Function) : description_.type;
}

std::vector<MetaData> Member::getMetaData(std::string_view name) const {
    return MetaData::select(description_.metadata, name);
}

std::vector<MetaData>& Member::getMetaData(std::string_view name, std::vector<MetaData>& result) const {
    for (MetaData& tag : getMetaData(name))
        result.push_back(std::move(tag));
    return result;
}

std::optional<Namespace> Member::nameSpace() const {
    if (!description_.uri) return std::nullopt;
    return Namespace{*description_.uri, *description_.uri};
}

bool Member::canRead() const {
    return description_.read || memberType() == MemberType::CONSTANT;
}

// The reader takes a mutable object, hence the cast. A reader goes before the stored constant.
Value Member::readValue(const Object& target) const {
    if (!canRead()) throw ReferenceError("cannot read " + name() + " of " + declaredBy()->qualifiedName());
    return description_.read ? description_.read(const_cast<Object&>(target)) : description_.constant;
}

// The writer takes an argument list, so the value is passed as a list of one, without a copy.
void Member::writeValue(Object& target, const Value& value) const {
    if (!canWrite()) throw ReferenceError("cannot write " + name() + " of " + declaredBy()->qualifiedName());
    description_.write(target, std::span(&value, 1));
}

// The address of `memberType` is kept, so it must outlive the method, as the constants of
// `MemberType` do.
Method::Method(const runtime::MemberDescription& description, const MemberType& memberType)
    : Member(description, memberType) {
    for (const runtime::ParameterDescription& parameter : description.parameters)
        parameters_.push_back({int(parameters_.size()) + 1, parameter.type, parameter.optional});
}

std::size_t Method::requiredParameterCount() const {
    return std::count_if(parameters_.begin(), parameters_.end(), [](const Parameter& p) { return !p.optional; });
}

Value Method::invokeOn(Object& target, Arguments arguments) const {
    if (!description_.invoke) throw ReferenceError("cannot call " + name() + " on an object");
    return description_.invoke(target, arguments);
}

// Sets no invoke function, so `invokeOn()` throws; objects are made through
// `Reflection::newInstance()`.
Constructor::Constructor(const Class& type, const std::vector<runtime::ParameterDescription>& parameters)
    : Method({.name = std::string(type.name()), .type = &type, .declaredBy = &type, .parameters = parameters},
             MemberType::CONSTRUCTOR) {}

}
