#pragma once

#include "bake/battle/render/Geometry.h"
#include "bake/core/Files.h"

#include <optional>

namespace bake::battle {

/// A text, or three numbers that stand for a vector, a colour or, all alike, one number.
struct Value {
    Value(Vec3 numbers = {}) : numbers(numbers) {}
    Value(std::string text) : text(std::move(text)) {}

    /// These throw for a text.
    Vec3 vector() const;
    float number() const { return vector().x; }

    /// A number is written out.
    std::string string() const;

    Vec3 numbers;
    std::optional<std::string> text;
};

struct Function;

/// A constant, a variable or a function of other expressions. Operators are functions too.
struct Expression {
    Value constant;
    std::string variable;
    const Function* function = nullptr;
    std::vector<Expression> operands;
};

struct Argument {
    /// Empty for an argument that is given by position.
    std::string name;
    Expression value;
};

struct Statement;
using Block = std::vector<Statement>;

struct Statement {
    std::string command;
    std::vector<Argument> arguments;
    Block block;
    /// The file and line, for error messages.
    std::string place;
};

/// Throws a `SourceError` that names `file` and the line.
Block parseRecipe(std::string_view source, const Path& file);

}
