#pragma once

#include "bake/battle/recipe/Syntax.h"

#include <span>
#include <utility>

namespace bake::battle {

/// A statement with its arguments worked out. Named ones are taken out as they are read,
/// so that a misspelt one is left over and can be reported.
class Call {
public:
    using Named = std::vector<std::pair<std::string_view, Value>>;

    Call(const Statement& statement, std::vector<Value> values, Named named)
        : statement_(statement), values_(std::move(values)), named_(std::move(named)) {}

    const std::string& command() const { return statement_.command; }
    const Block& block() const { return statement_.block; }

    /// The arguments that are given by position. One that is missing throws.
    const Value& operator[](std::size_t index) const;
    std::span<const Value> values() const { return values_; }

    std::optional<Value> take(std::string_view name);
    float takeNumber(std::string_view name, float otherwise);
    /// The arguments `at`, `turn` and `scale`; they act in the reverse of that order.
    Transform takePlacement();
    Named takeRest() { return std::exchange(named_, {}); }
    void rejectRest() const;

private:
    const Statement& statement_;
    std::vector<Value> values_;
    Named named_;
};

}
