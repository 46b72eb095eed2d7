#pragma once

#include "bake/battle/recipe/Syntax.h"

#include <span>

namespace bake::battle {

struct Function {
    std::string_view name;
    /// How many values it takes.
    std::size_t fewest, most;
    Value (*apply)(std::span<const Value> values);
};

/// Operators go by their sign. Null for an unknown name.
const Function* findFunction(std::string_view name);

}
