#pragma once

#include "common/system/Class.h"

namespace common::system::utils {

/// The class registered under the qualified name, or none.
inline const Class* getDefinitionByName(std::string_view name) {
    return Class::named(name);
}

}
