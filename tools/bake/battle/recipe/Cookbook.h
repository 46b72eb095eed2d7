#pragma once

#include "bake/battle/recipe/Syntax.h"

#include <map>
#include <set>

namespace bake::battle {

/// All the recipes in and below a folder, parsed. Each goes by its path there without the extension.
class Cookbook {
public:
    explicit Cookbook(Path folder);

    /// Throws for an unknown name.
    const Block& recipe(const std::string& name) const;

    /// "figures/*" gives every recipe of that folder; any other name gives itself.
    std::vector<std::string> expand(const std::string& name) const;

    /// Adds the recipe's file and those of all that it uses, directly or not.
    void collectFiles(const std::string& name, std::set<Path>& files) const;

private:
    Path folder_;
    std::map<std::string, Block> recipes_;
};

}
