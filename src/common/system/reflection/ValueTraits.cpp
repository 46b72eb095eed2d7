/*
 * Unwraps the object for the reference and pointer traits, which then cast it to their class.
 */
#include "common/system/reflection/ValueTraits.h"

#include "base/Errors.h"
#include "common/system/ClassType.h"

namespace common::system::reflection {

Object& objectIn(const Value& value) {
    if (!value.isObject()) throw TypeError("expected an object, not " + ClassType::getQualifiedClassName(value));
    return *value.object();
}

}
