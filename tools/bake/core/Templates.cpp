/*
 * Expands the templates of an XML source into a new document. The Expander first learns the
 * templates of each file, the source last, and then walks the source's root, copying plain
 * elements and replacing slots, loops and calls by what they produce. A Scope goes down with the
 * walk and carries the variables, together with the way back to the caller that a slot needs.
 * Attributes and text are substituted with the variables of the scope they are read in.
 */
#include "bake/core/Templates.h"

#include "bake/core/Expression.h"

#include <algorithm>
#include <list>

namespace bake {

namespace {

using namespace std::string_view_literals;

// Deeper calls are taken for a template that calls itself, directly or through others, and stop
// with an error instead of exhausting the stack.
constexpr int MAX_DEPTH = 64;

/// What the elements of a template's body can see.
struct Scope {
    Variables variables;
    /// The element that called the template; its children, read in the scope `outer`, fill the <slot/>.
    pugi::xml_node call;
    // Null outside of any template. Scopes lie on the stack of the calls that made them, so this
    // pointer holds only during the walk.
    const Scope* outer = nullptr;
    int depth = 0;
};

/// "1..3 7" gives 1, 2, 3 and 7.
std::vector<std::string> loopValues(const std::string& list) {
    std::vector<std::string> values;
    for (const std::string& word : splitWords(list)) {
        const std::size_t dots = word.find("..");
        if (dots == word.npos) {
            values.push_back(word);
            continue;
        }
        const double last = parseNumber(word.substr(dots + 2));
        // Counts up in steps of 1, so "0.5..2" gives 0.5 and 1.5, and "3..1" gives nothing.
        for (double i = parseNumber(word.substr(0, dots)); i <= last; ++i)
            values.push_back(formatNumber(i));
    }
    return values;
}

class Expander {
public:
    pugi::xml_node learn(const Path& file) {
        // The nodes in templates_ point into these documents. They are kept in a list because it
        // never moves its elements when it grows.
        const pugi::xml_node root = documents_.emplace_back(loadXml(file)).document_element();
        for (const pugi::xml_node definition : root.children("template"))
            templates_[blaming(file, [&] { return required(definition, "id"); })] = definition;
        return root;
    }

    void expand(pugi::xml_node node, pugi::xml_node target, const Scope& scope) const {
        if (node.type() != pugi::node_element) {
            target.append_child(node.type()).set_value(substitute(node.value(), scope.variables).c_str());
            return;
        }
        const std::string_view tag = node.name();
        if (tag == "template" || !passesCondition(node, scope)) return;
        // What fills the slot was written by the caller, so it sees the caller's variables and not
        // the template's. Outside a template, call is an empty node and nothing is added.
        if (tag == "slot") return expandChildren(scope.call, target, scope.outer ? *scope.outer : scope);
        if (tag == "each") return loop(node, target, scope);
        if (tag == "call") return call(substitute(required(node, "template"), scope.variables), node, target, scope);
        // The built-in names are tested first, so a template called "each" can be reached only
        // through a call element.
        if (templates_.contains(node.name())) return call(node.name(), node, target, scope);

        pugi::xml_node copy = target.append_child(node.name());
        for (const auto& [name, value] : arguments(node, scope)) {
            // An attribute that comes out empty is left off, which lets a template pass on an
            // optional one.
            if (!value.empty()) setAttribute(copy, name.c_str(), value);
        }
        expandChildren(node, copy, scope);
    }

private:
    static bool passesCondition(pugi::xml_node node, const Scope& scope) {
        // Without an "if" the element passes.
        const std::string value = substitute(node.attribute("if").as_string("true"), scope.variables);
        return !value.empty() && value != "false" && value != "0";
    }

    static Variables arguments(pugi::xml_node node, const Scope& scope) {
        Variables values;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (attribute.name() != "if"sv && attribute.name() != "template"sv)
                values[attribute.name()] = substitute(attribute.value(), scope.variables);
        }
        return values;
    }

    void expandChildren(pugi::xml_node node, pugi::xml_node target, const Scope& scope) const {
        for (const pugi::xml_node child : node.children())
            expand(child, target, scope);
    }

    void loop(pugi::xml_node node, pugi::xml_node target, const Scope& scope) const {
        std::map<std::string, std::vector<std::string>> lists;
        std::size_t rounds = 0;
        for (const auto& [name, list] : arguments(node, scope)) {
            lists[name] = loopValues(list);
            // One empty list cancels the whole loop. This also keeps the modulo below from
            // dividing by zero.
            if (lists[name].empty()) return;
            rounds = std::max(rounds, lists[name].size());
        }
        Scope inner = scope;
        for (std::size_t round = 0; round < rounds; ++round) {
            // The longest list sets the rounds and shorter ones start over: "1..4" beside "a b"
            // gives 1 a, 2 b, 3 a, 4 b.
            for (const auto& [name, values] : lists)
                inner.variables[name] = values[round % values.size()];
            expandChildren(node, target, inner);
        }
    }

    void call(const std::string& id, pugi::xml_node node, pugi::xml_node target, const Scope& scope) const {
        const auto found = templates_.find(id);
        if (found == templates_.end()) throw std::runtime_error("there is no template " + id);
        if (scope.depth > MAX_DEPTH) throw std::runtime_error("the template " + id + " calls itself");

        Variables given = arguments(node, scope);
        // The variables start empty: a template sees its own parameters but nothing else of its
        // caller's.
        Scope inner{{}, node, &scope, scope.depth + 1};
        for (const pugi::xml_attribute parameter : found->second.attributes()) {
            if (parameter.name() == "id"sv) continue;
            // Arguments that match a parameter are taken out of given; the others stay for the
            // step below. A default may use the parameters declared before it, as those are
            // already set.
            const auto argument = given.extract(parameter.name());
            inner.variables[parameter.name()] =
                argument ? argument.mapped() : substitute(parameter.value(), inner.variables);
        }

        // Remembers where the target ended, to find the first node that the template adds.
        // Arguments without a parameter become attributes of that node, over its own; if it is no
        // element, or nothing was added, they have no effect.
        const pugi::xml_node before = target.last_child();
        expandChildren(found->second, target, inner);
        const pugi::xml_node first = before ? before.next_sibling() : target.first_child();
        for (const auto& [name, value] : given) {
            if (!value.empty()) setAttribute(first, name.c_str(), value);
        }
    }

    std::list<pugi::xml_document> documents_;
    std::map<std::string, pugi::xml_node> templates_;
};

}

bool isTemplateFile(const Path& file) {
    return file.filename().string().starts_with('_');
}

std::vector<Path> templateFilesFor(const Path& source, const Path& root) {
    std::vector<Path> files;
    for (const Path& file : listFiles(root)) {
        // For "a/b/x.xml", a template file in "a" gives the relative path "b/x.xml" and is seen;
        // one in "a/c" gives "../b/x.xml" and is not.
        if (isTemplateFile(file) && *source.lexically_relative(file.parent_path()).begin() != "..")
            files.push_back(file);
    }
    const auto depth = [](const Path& file) { return std::distance(file.begin(), file.end()); };
    // Fewer path parts come first, so the templates nearest to the source are learnt later and
    // win. Files of equal depth keep the order of listFiles.
    std::stable_sort(files.begin(), files.end(), [&](const Path& a, const Path& b) { return depth(a) < depth(b); });
    return files;
}

pugi::xml_document expandTemplates(const Path& source, const std::vector<Path>& templateFiles) {
    Expander expander;
    for (const Path& file : templateFiles)
        expander.learn(file);
    pugi::xml_document result;
    // The argument is evaluated before the call, so the source's own templates are known when the
    // walk begins.
    blaming(source, [&] { expander.expand(expander.learn(source), result, {}); });
    return result;
}

}
