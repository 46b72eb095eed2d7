/*
 * Walks parsed blocks statement by statement. `dispatch` handles `define`, `for` and `let` itself
 * and turns the rest into a `Call` for an added command or, failing that, a definition. Bindings
 * and placement are shared state that `Scope` objects roll back, so inner blocks see outer names
 * but leave none behind. `bodies_` is outside that mechanism: `invoke` and `runBody` push and pop
 * it themselves.
 */
#include "bake/battle/recipe/Interpreter.h"

#include "bake/battle/recipe/Cookbook.h"
#include "bake/battle/recipe/Functions.h"

#include <fmt/format.h>

namespace bake::battle {

namespace {

// Compared with the size of `bodies_`, which grows by one for each definition entered.
constexpr std::size_t DEEPEST_CALL = 64;

/// The name that an argument of `define` or `for` introduces.
const std::string& declaredName(const Statement& statement, std::size_t index) {
    // `size=2` arrives as a named argument and gives a default; a bare `size` arrives as an
    // expression that is just a variable. Anything else, such as a constant, introduces no name.
    if (index < statement.arguments.size()) {
        const Argument& argument = statement.arguments[index];
        if (!argument.name.empty()) return argument.name;
        if (!argument.value.variable.empty()) return argument.value.variable;
    }
    throw std::runtime_error(statement.command + " needs a name here");
}

}

Interpreter::Scope::Scope(Interpreter& interpreter)
    : interpreter_(interpreter), variables_(interpreter.variables_.order.size()),
      definitions_(interpreter.definitions_.order.size()), placement_(interpreter.placement_) {}

// This also runs when an exception passes through, so a failing block leaves no bindings behind.
Interpreter::Scope::~Scope() {
    interpreter_.variables_.unwind(variables_);
    interpreter_.definitions_.unwind(definitions_);
    interpreter_.placement_ = placement_;
}

Interpreter::Interpreter(const Cookbook& cookbook) : cookbook_(cookbook) {
    addCommand("use", [this](Call& call) {
        for (const Value& name : call.values())
            use(name.string());
    });
    addCommand("if", [this](Call& call) {
        if (call[0].number() != 0) run(call.block());
    });
    addCommand("at", [this](Call& call) {
        // The positional offset is outermost, so `turn` and `scale` act about the moved point.
        runPlaced(call.block(), Transform::moved(call[0].vector()) * call.takePlacement());
    });
    addCommand("mirror", [this](Call& call) {
        for (const float side : {1.0f, -1.0f}) {
            const Scope scope(*this);
            // The block can tell the two passes apart: `side` is 1 in the first and -1 in the
            // mirrored one.
            bind("side", Vec3(side));
            runPlaced(call.block(), Transform::scaled({side, 1, 1}));
        }
    });
    // Value 0 names the definition, so its parameters are filled from value 1 on.
    addCommand("call", [this](Call& call) { invoke(call[0].string(), call, 1); });
    addCommand("body", [this](Call&) { runBody(); });
}

void Interpreter::run(const Block& block) {
    const Scope scope(*this);
    for (const Statement& statement : block)
        execute(statement);
}

Value Interpreter::evaluate(const Expression& expression) const {
    // A default-made expression ends up here as the constant 0, which the parser relies on for its
    // signs.
    if (!expression.function) return expression.variable.empty() ? expression.constant : variable(expression.variable);
    std::vector<Value> values;
    values.reserve(expression.operands.size());
    // All operands are worked out first, so both choices of `when` have to be computable.
    for (const Expression& operand : expression.operands)
        values.push_back(evaluate(operand));
    Value result = expression.function->apply(values);
    // The sum of the components is infinite or NaN as soon as one of them is, which catches `1/0`.
    // A text holds zeros there and passes.
    if (!std::isfinite(dot(result.numbers, 1))) throw std::runtime_error("a result is no finite number");
    return result;
}

const Value& Interpreter::variable(std::string_view name) const {
    if (const Value* value = variables_.find(name)) return *value;
    throw std::runtime_error(fmt::format("{} has no value", name));
}

void Interpreter::execute(const Statement& statement) {
    try {
        dispatch(statement);
    } catch (const SourceError&) {
        // An error that already has a place goes on unchanged, so it names the innermost statement
        // and not the blocks around it.
        throw;
    } catch (const std::runtime_error& error) {
        throw SourceError(statement.place, error.what());
    }
}

void Interpreter::dispatch(const Statement& statement) {
    // Only a pointer is stored, and defaults and block are evaluated at each call. A later
    // definition of the same name hides this one until its scope ends.
    if (statement.command == "define") return definitions_.bind(declaredName(statement, 0), &statement);
    if (statement.command == "for") return loop(statement);
    if (statement.command == "let") {
        for (const auto& [name, value] : statement.arguments) {
            if (name.empty()) throw std::runtime_error("let needs name=value");
            // Names are bound one by one, so `let a=1 b=a+1` gives b the value 2.
            bind(name, evaluate(value));
        }
        return;
    }

    Call call = prepare(statement);
    // A command takes precedence over a definition of the same name.
    if (const auto command = commands_.find(statement.command); command != commands_.end())
        command->second(call);
    else
        invoke(statement.command, call, 0);
    call.rejectRest();
}

Call Interpreter::prepare(const Statement& statement) const {
    std::vector<Value> values;
    Call::Named named;
    for (const auto& [name, value] : statement.arguments) {
        if (name.empty())
            values.push_back(evaluate(value));
        else
            named.emplace_back(name, evaluate(value));
    }
    return {statement, std::move(values), std::move(named)};
}

void Interpreter::invoke(std::string_view name, Call& call, std::size_t firstValue) {
    const auto* found = definitions_.find(name);
    if (!found) throw std::runtime_error(fmt::format("{} is not defined", name));
    if (bodies_.size() == DEEPEST_CALL) throw std::runtime_error(fmt::format("{} calls itself without end", name));
    const Statement& definition = **found;
    const auto values = call.values().subspan(firstValue);
    // Argument 0 is the definition's own name: `define box size tall=2` has three arguments but
    // room for two values.
    if (values.size() >= definition.arguments.size())
        throw std::runtime_error(fmt::format("{} is given too many values", name));

    const Scope scope(*this);
    for (std::size_t i = 1; i < definition.arguments.size(); ++i) {
        const std::string& parameter = declaredName(definition, i);
        // A value by position wins; the same parameter given by name as well is then left for
        // `rejectRest`.
        std::optional<Value> value = i <= values.size() ? values[i - 1] : call.take(parameter);
        if (!value && definition.arguments[i].name.empty())
            throw std::runtime_error(fmt::format("{} needs its {}", name, parameter));
        // Earlier parameters are already bound, so a default may use them: with `define box size
        // tall=size*2`, `box 3` makes `tall` 6.
        bind(parameter, value ? std::move(*value) : evaluate(definition.arguments[i].value));
    }
    bodies_.push_back(&call.block());
    // Placement is taken after the parameters, so a parameter called `at` keeps its argument from
    // moving the block.
    runPlaced(definition.block, call.takePlacement());
    bodies_.pop_back();
}

void Interpreter::runPlaced(const Block& block, const Transform& placement) {
    const Scope scope(*this);
    placement_ = placement_ * placement;
    run(block);
}

void Interpreter::loop(const Statement& statement) {
    const std::string& counter = declaredName(statement, 0);
    if (statement.arguments.size() != 2) throw std::runtime_error("for needs a name and a count");
    const float count = evaluate(statement.arguments[1].value).number();
    // A fraction adds a pass: 2.5 runs for 0, 1 and 2. Zero or less runs none.
    for (int i = 0; i < count; ++i) {
        const Scope scope(*this);
        bind(counter, Vec3(i));
        run(statement.block);
    }
}

void Interpreter::use(const std::string& recipe) {
    // Marking the recipe before reading it stops circular use.
    if (!used_.insert(recipe).second) return;
    for (const Statement& statement : cookbook_.recipe(recipe)) {
        // Other statements are passed over, so using a recipe makes nothing. `execute` is called
        // directly because the scope in `run` would drop the new names at once.
        if (statement.command == "use" || statement.command == "let" || statement.command == "define")
            execute(statement);
    }
}

void Interpreter::runBody() {
    if (bodies_.empty()) throw std::runtime_error("only a definition has a body");
    // The block was written outside this definition, so a `body` in it means the one further out.
    const Block* block = bodies_.back();
    bodies_.pop_back();
    run(*block);
    // Put back so that the definition can run its body again.
    bodies_.push_back(block);
}

}
