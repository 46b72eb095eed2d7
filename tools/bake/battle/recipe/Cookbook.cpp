/*
 * Parses a folder's recipes up front, so a syntax error in one of them surfaces in the
 * constructor, and serves the blocks by name. `collectFiles` follows `use` statements through the
 * parsed blocks.
 */
#include "bake/battle/recipe/Cookbook.h"

#include "bake/battle/recipe/Interpreter.h"

namespace bake::battle {

namespace {

constexpr const char* EXTENSION = ".recipe";

}

Cookbook::Cookbook(Path folder) : folder_(std::move(folder)) {
    for (const Path& file : listFiles(folder_, EXTENSION))
        recipes_[file.lexically_relative(folder_).replace_extension().generic_string()] =
            parseRecipe(readFile(file), file);
}

const Block& Cookbook::recipe(const std::string& name) const {
    const auto found = recipes_.find(name);
    if (found == recipes_.end()) throw SourceError(folder_ / (name + EXTENSION), "there is no such recipe");
    return found->second;
}

std::vector<std::string> Cookbook::expand(const std::string& name) const {
    // The rest of the name is a plain prefix, so subfolders match too; without a match the list is
    // empty.
    if (!name.ends_with('*')) return {name};
    std::vector<std::string> names;
    for (const auto& entry : recipes_) {
        if (entry.first.starts_with(name.substr(0, name.size() - 1))) names.push_back(entry.first);
    }
    return names;
}

void Cookbook::collectFiles(const std::string& name, std::set<Path>& files) const {
    // Inserting before descending ends the recursion when recipes use each other in a circle.
    if (!files.insert(folder_ / (name + EXTENSION)).second) return;
    // No variables are bound here, so a `use` that names its recipe through one throws.
    const Interpreter constants(*this);
    for (const Statement& statement : recipe(name)) {
        if (statement.command != "use") continue;
        for (const Argument& used : statement.arguments)
            collectFiles(constants.evaluate(used.value).string(), files);
    }
}

}
