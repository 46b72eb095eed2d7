#pragma once

#include "bake/battle/recipe/Call.h"

#include <functional>
#include <set>
#include <unordered_map>

namespace bake::battle {

class Cookbook;

/// Runs recipes. It knows variables, definitions, loops and placement; what gets made is up to the commands added.
/// A name means what it was last bound to by a block that is still running, so a definition sees its caller's names.
class Interpreter {
public:
    using Command = std::function<void(Call&)>;

    /// Undoes, when it ends, every binding and placement that was made since it began.
    class Scope {
    public:
        explicit Scope(Interpreter& interpreter);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Interpreter& interpreter_;
        std::size_t variables_, definitions_;
        Transform placement_;
    };

    explicit Interpreter(const Cookbook& cookbook);
    Interpreter(const Interpreter&) = delete;

    void addCommand(const std::string& name, Command command) { commands_[name] = std::move(command); }

    /// A fault comes out as a `SourceError` that names the statement's file and line.
    void run(const Block& block);

    Value evaluate(const Expression& expression) const;
    void bind(std::string_view name, Value value) { variables_.bind(name, std::move(value)); }
    const Value& variable(std::string_view name) const;

    /// From the coordinates of the running block to the scene's.
    const Transform& placement() const { return placement_; }

private:
    /// The names are views: of recipes, which outlive the interpreter, or of literals.
    template <class T>
    struct Bindings {
        void bind(std::string_view name, T value) {
            std::vector<T>& stack = stacks[name];
            stack.push_back(std::move(value));
            order.push_back(&stack);
        }

        const T* find(std::string_view name) const {
            const auto found = stacks.find(name);
            return found == stacks.end() || found->second.empty() ? nullptr : &found->second.back();
        }

        void unwind(std::size_t count) {
            for (; order.size() > count; order.pop_back())
                order.back()->pop_back();
        }

        std::unordered_map<std::string_view, std::vector<T>> stacks;
        std::vector<std::vector<T>*> order;
    };

    void execute(const Statement& statement);
    void dispatch(const Statement& statement);
    Call prepare(const Statement& statement) const;
    void invoke(std::string_view name, Call& call, std::size_t firstValue);
    void runPlaced(const Block& block, const Transform& placement);
    void loop(const Statement& statement);
    void use(const std::string& recipe);
    void runBody();

    const Cookbook& cookbook_;
    std::unordered_map<std::string, Command> commands_;
    Bindings<Value> variables_;
    Bindings<const Statement*> definitions_;
    /// The blocks that the running definitions were called with, innermost last.
    std::vector<const Block*> bodies_;
    std::set<std::string> used_;
    Transform placement_;
};

}
