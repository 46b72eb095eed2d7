/*
 * Declares two sets of enumerated constants, one for how a member may be accessed and one for what
 * kind it is. The private constructors keep other code from making further values out of a text.
 */
#pragma once

#include "common/system/Enum.h"

namespace common::system::reflection {

class Access : public Enum {
public:
    static void describe(Describe<Access>& type);
    static const Access READONLY, WRITEONLY, READWRITE;

    static const Access* getAccess(std::string_view access) { return getEnum<Access>(access); }

private:
    explicit Access(const char* value) : Enum(value) {}
};

class MemberType : public Enum {
public:
    static void describe(Describe<MemberType>& type);
    static const MemberType FIELD, PROPERTY, METHOD, CONSTRUCTOR, CONSTANT, DYNAMIC;

    static const MemberType* getMemberType(std::string_view value) { return getEnum<MemberType>(value); }

private:
    explicit MemberType(const char* value) : Enum(value) {}
};

}
