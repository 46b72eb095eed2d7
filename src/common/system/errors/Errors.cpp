/*
 * Looks up the `Type` here, so that the header gets by with declaring it.
 */
#include "common/system/errors/Errors.h"

#include "common/system/Type.h"

namespace common::system::errors {

const Type& typeOf(const Class& kind) {
    return Type::of(kind);
}

}
