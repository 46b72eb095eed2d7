/*
 * Turns recipe source into nested statements by recursive descent, working on characters without a
 * separate token step. Control goes from blocks to statements to arguments, then through `list`
 * and the precedence levels of `binary` down to `primary`. The methods share `position_`, while
 * `brackets_` decides whether a space ends an argument. `apply` resolves functions and operators
 * during parsing, so unknown names and wrong operand counts fail before anything runs.
 */
#include "bake/battle/recipe/Syntax.h"

#include "bake/battle/recipe/Functions.h"

#include <fmt/format.h>

#include <charconv>

namespace bake::battle {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// A space ends an argument, except inside brackets, where line ends count as spaces too.
class Parser {
public:
    Parser(std::string_view source, const Path& file) : source_(source), file_(file) {}

    Block recipe() {
        Block statements = block();
        // `block` stops at a "}" without consuming it; at the top level no statement is waiting
        // for one.
        if (peek() != '\0') fail("a \"}\" closes nothing");
        return statements;
    }

private:
    Block block() {
        Block statements;
        for (skip(" \n;"); peek() != '\0' && peek() != '}'; skip(" \n;"))
            statements.push_back(statement());
        return statements;
    }

    Statement statement() {
        // The place is noted before anything is read, so it is the line on which the statement
        // starts.
        Statement result{.place = place()};
        result.command = word();
        for (skip(" "); peek() != '\0' && !isOneOf("\n;{}"); skip(" "))
            result.arguments.push_back(argument());
        if (take('{')) {
            result.block = block();
            expect('}');
        }
        return result;
    }

    Argument argument() {
        const std::size_t start = position_;
        std::string name = isLetter(peek()) ? word() : "";
        // `a=1` names an argument, but `a==1` is a comparison. Without a single "=" after the
        // word, the parser goes back and reads everything as an expression.
        if (name.empty() || peek(1) == '=' || !take('=')) {
            position_ = start;
            name.clear();
        }
        Argument result{std::move(name), vectorOf(list())};
        // This catches leftovers such as the x in `2x`, which would otherwise begin another
        // argument.
        if (peek() != '\0' && !isOneOf(" \n;{}")) fail(fmt::format("unexpected \"{}\"", peek()));
        return result;
    }

    std::vector<Expression> list() {
        std::vector<Expression> items;
        do
            items.push_back(binary(0));
        while (take(','));
        return items;
    }

    Expression vectorOf(std::vector<Expression> items) {
        // A single item stands for itself. `1,2` becomes the vector (1, 2, 0), and four items are
        // refused by `apply`.
        return items.size() == 1 ? std::move(items.front()) : apply("vector", std::move(items));
    }

    Expression binary(std::size_t level) {
        // The loosest operators come first. Each level reads its operands from the next one, and
        // the loop groups to the left: `8-3-2` is 3.
        static constexpr std::string_view LEVELS[] = {"<>=", "+-", "*/%"};
        if (level == std::size(LEVELS)) return unary();
        Expression left = binary(level + 1);
        while (isOneOf(LEVELS[level])) {
            const std::string sign(1, source_[position_++]);
            // Equality is written `==` but goes by "=" in the function table.
            if (sign == "=") expect('=');
            left = apply(sign, {std::move(left), binary(level + 1)});
        }
        return left;
    }

    Expression unary() {
        skipInBrackets();
        // The empty expression is the constant 0, so `-x` is read as 0 - x and `!x` as 0 == x,
        // which gives 1 for zero and 0 for other numbers.
        if (take('-')) return apply("-", {Expression{}, unary()});
        if (take('!')) return apply("=", {Expression{}, unary()});
        Expression result = primary();
        while (take('.'))
            result = apply("." + word(), {std::move(result)});
        // Outside brackets the space stays, so `1 -2` is two arguments, while `(1 -2)` is a
        // subtraction that gives -1.
        skipInBrackets();
        return result;
    }

    Expression primary() {
        if (peek() == '(') return vectorOf(bracketed());
        if (take('"')) return text();
        if (take('#')) return {colour()};
        if (isDigit(peek()) || peek() == '.') return {Vec3(number())};
        std::string name = word();
        // A bracket directly after the name makes it a function, which must exist now; a variable
        // is looked up only on evaluation.
        return peek() == '(' ? apply(name, bracketed()) : Expression{.variable = std::move(name)};
    }

    std::vector<Expression> bracketed() {
        expect('(');
        // A count rather than a flag, because after an inner bracket closes, spaces must still be
        // skipped in the outer one.
        ++brackets_;
        std::vector<Expression> items = list();
        --brackets_;
        expect(')');
        return items;
    }

    /// Expressions in braces are written into the text.
    Expression text() {
        std::vector<Expression> pieces;
        // `primary` has taken the opening quote. `"leg{i}"` becomes a `join` of "leg" and i, which
        // gives "leg2" when i is 2.
        while (!take('"')) {
            if (take('{')) {
                pieces.push_back(binary(0));
                expect('}');
                continue;
            }
            const std::size_t end = source_.find_first_of("\"{\n", position_);
            // The search stops at the line end, so a missing quote is reported on its own line and
            // doesn't swallow the following ones.
            if (end == source_.npos || source_[end] == '\n') fail("a text is not closed");
            pieces.push_back({std::string(source_.substr(position_, end - position_))});
            position_ = end;
        }
        return apply("join", std::move(pieces));
    }

    Vec3 colour() {
        const std::string_view digits = source_.substr(position_, 6);
        unsigned rgb = 0;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), rgb, 16).ptr - digits.data() != 6)
            fail("a colour needs six digits");
        position_ += 6;
        // The shift binds tighter than the mask. `#ff8000` gives 255, 128 and 0, or about (1, 0.5,
        // 0) after the division.
        return Vec3(rgb >> 16, rgb >> 8 & 255, rgb & 255) / 255;
    }

    float number() {
        float value = 0;
        // `from_chars` ignores the locale, so the decimal sign is a point on every machine.
        const auto [end, error] = std::from_chars(source_.data() + position_, source_.data() + source_.size(), value);
        if (error != std::errc()) fail("a number was expected");
        position_ = end - source_.data();
        return value;
    }

    std::string word() {
        if (!isLetter(peek())) fail("a name was expected");
        const std::size_t start = position_;
        while (isLetter(peek()) || isDigit(peek()))
            ++position_;
        return std::string(source_.substr(start, position_ - start));
    }

    Expression apply(const std::string& name, std::vector<Expression> operands) {
        const Function* function = findFunction(name);
        if (!function) fail("there is no function " + name);
        if (operands.size() < function->fewest || operands.size() > function->most)
            fail(fmt::format("{} cannot take {} values", name, operands.size()));
        return {.function = function, .operands = std::move(operands)};
    }

    /// Comments, and line ends after a backslash, are skipped as well.
    void skip(std::string_view characters) {
        // A comment is skipped up to its line end but not past it, so the line end can still close
        // the statement. The backslash form steps over the line end and lets a statement continue.
        while (true) {
            if (peek() == '/' && peek(1) == '/')
                position_ = std::min(source_.find('\n', position_), source_.size());
            else if (peek() == '\\' && peek(1) == '\n')
                position_ += 2;
            else if (isOneOf(characters))
                ++position_;
            else
                return;
        }
    }

    void skipInBrackets() {
        if (brackets_ > 0) skip(" \n");
    }

    char peek(std::size_t ahead = 0) const {
        // Reading past the end gives 0, which the loops take as the end of the source.
        return position_ + ahead < source_.size() ? source_[position_ + ahead] : 0;
    }
    bool isOneOf(std::string_view characters) const { return characters.find(peek()) != characters.npos; }

    bool take(char c) {
        if (peek() != c) return false;
        ++position_;
        return true;
    }

    void expect(char c) {
        if (!take(c)) fail(fmt::format("\"{}\" was expected", c));
    }

    std::string place() {
        // Counting resumes where the last call stopped, so placing all statements costs one walk
        // over the source. `argument` only steps back within a word, which holds no line end.
        for (; counted_ < position_; ++counted_)
            line_ += source_[counted_] == '\n';
        return fmt::format("{}:{}", file_.string(), line_);
    }

    [[noreturn]] void fail(const std::string& reason) { throw SourceError(place(), reason); }

    std::string_view source_;
    const Path& file_;
    std::size_t position_ = 0;
    int brackets_ = 0;
    /// The line that the character `counted_` is on.
    int line_ = 1;
    std::size_t counted_ = 0;
};

}

Vec3 Value::vector() const {
    if (text) throw std::runtime_error(fmt::format("\"{}\" is no number", *text));
    return numbers;
}

std::string Value::string() const {
    // Only x is written, and without trailing zeros: 2.0 becomes "2".
    return text ? *text : fmt::format("{:g}", numbers.x);
}

// The result holds copies of all names and texts, so `source` may be a temporary.
Block parseRecipe(std::string_view source, const Path& file) {
    return Parser(source, file).recipe();
}

}
