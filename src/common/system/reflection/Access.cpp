/*
 * Defines the constants for a member's access and kind, and describes each under its own name.
 * Every constant is a single object, and `ClassBuilder` stores the addresses of the `Access` ones
 * in its member entries. A new constant needs both a definition and a line in `describe`, or it is
 * missing from the described constants of its class.
 */
#include "common/system/reflection/Access.h"

namespace common::system::reflection {

const Access Access::READONLY("readonly");
const Access Access::WRITEONLY("writeonly");
const Access Access::READWRITE("readwrite");

void Access::describe(Describe<Access>& type) {
    type.base<Enum>().constant("READONLY", READONLY).constant("WRITEONLY", WRITEONLY).constant("READWRITE", READWRITE);
}

const MemberType MemberType::FIELD("field");
const MemberType MemberType::PROPERTY("property");
const MemberType MemberType::METHOD("method");
const MemberType MemberType::CONSTRUCTOR("constructor");
const MemberType MemberType::CONSTANT("constant");
const MemberType MemberType::DYNAMIC("dynamic");

void MemberType::describe(Describe<MemberType>& type) {
    type.base<Enum>()
        .constant("FIELD", FIELD)
        .constant("PROPERTY", PROPERTY)
        .constant("METHOD", METHOD)
        .constant("CONSTRUCTOR", CONSTRUCTOR)
        .constant("CONSTANT", CONSTANT)
        .constant("DYNAMIC", DYNAMIC);
}

}
