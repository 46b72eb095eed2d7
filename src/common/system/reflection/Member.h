#pragma once

#include "common/system/reflection/Access.h"

namespace common::system::reflection {

struct Argument {
    std::string name, value;
};

/// One tag on a class or a member.
class MetaData {
public:
    explicit MetaData(const runtime::TagDescription& tag);

    /// The tags with that name; all of them for the empty name.
    static std::vector<MetaData> select(const std::vector<runtime::TagDescription>& tags, std::string_view name);

    const std::string& name() const { return name_; }
    const std::vector<Argument>& arguments() const { return arguments_; }
    std::vector<Argument> getArgument(std::string_view name) const;

private:
    std::string name_;
    std::vector<Argument> arguments_;
};

/// A namespace that a member is declared in.
struct Namespace {
    std::string prefix, uri;
};

struct Parameter {
    /// Counts from 1.
    int index;
    /// None when it is untyped.
    const Class* type;
    bool optional;
};

/// One member of one side of a class. A target is an object of the class, or for a static member the class itself.
class Member {
public:
    Member(runtime::MemberDescription description, const MemberType& memberType)
        : description_(std::move(description)), memberType_(&memberType) {}

    const std::string& name() const { return description_.name; }
    const MemberType& memberType() const { return *memberType_; }
    /// None when it is untyped.
    const Class* type() const;
    const Class* declaredBy() const { return description_.declaredBy; }

    std::vector<MetaData> metaData() const { return getMetaData({}); }
    std::vector<MetaData> getMetaData(std::string_view name) const;
    /// Appends the tags with that name, all of them for the empty name, and returns `result`.
    std::vector<MetaData>& getMetaData(std::string_view name, std::vector<MetaData>& result) const;
    /// None for a public member.
    std::optional<Namespace> nameSpace() const;

    bool canRead() const;
    bool canWrite() const { return bool(description_.write); }

    /// Both raise a `ReferenceError` when the member does not allow it.
    Value readValue(const Object& target) const;
    void writeValue(Object& target, const Value& value) const;

protected:
    runtime::MemberDescription description_;

private:
    const MemberType* memberType_;
};

class Field : public Member {
public:
    explicit Field(const runtime::MemberDescription& description) : Member(description, MemberType::FIELD) {}
};

class Constant : public Member {
public:
    explicit Constant(const runtime::MemberDescription& description) : Member(description, MemberType::CONSTANT) {}
};

class Property : public Member {
public:
    explicit Property(const runtime::MemberDescription& description) : Member(description, MemberType::PROPERTY) {}

    const Access& access() const { return *description_.access; }
};

class Method : public Member {
public:
    explicit Method(const runtime::MemberDescription& description, const MemberType& memberType = MemberType::METHOD);

    /// None for no result and for an untyped one.
    const Class* returnType() const { return memberType() == MemberType::METHOD ? description_.type : nullptr; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    std::size_t requiredParameterCount() const;

    /// A parameter without an argument gets its type's empty value; further arguments are dropped.
    Value invokeOn(Object& target, Arguments arguments = {}) const;

private:
    std::vector<Parameter> parameters_;
};

class Constructor : public Method {
public:
    Constructor(const Class& type, const std::vector<runtime::ParameterDescription>& parameters);
};

}
