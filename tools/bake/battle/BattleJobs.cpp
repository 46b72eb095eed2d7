/*
 * Turns the "atlases" recipe into bake jobs. Running that recipe only plans: each atlas statement
 * expands its patterns and gathers source files. The drawing happens later, when a job runs its
 * recipes in parallel, joins their sprites and descriptions in recipe order and packs the pictures
 * into a single page.
 */
#include "bake/battle/BattleJobs.h"

#include "bake/battle/Studio.h"
#include "bake/battle/recipe/Cookbook.h"
#include "bake/core/Parallel.h"

#include <fmt/format.h>

#include <memory>

namespace bake::battle {

namespace {

struct AtlasPlan {
    Path texture;
    Order order;
    std::vector<std::string> recipes;
};

void bakeAtlas(const Cookbook& cookbook, const AtlasPlan& plan, Outputs& outputs) {
    std::vector<Delivery> deliveries(plan.recipes.size());
    // Each index has its own Studio and fills only its own slot, so the slots need no lock and the
    // sprite order does not depend on which recipe finishes first.
    parallelFor(deliveries.size(), [&](std::size_t i) {
        deliveries[i] = Studio(cookbook, plan.order).run(cookbook.recipe(plan.recipes[i]));
    });

    std::vector<Sprite> sprites;
    for (Delivery& delivery : deliveries) {
        std::move(delivery.sprites.begin(), delivery.sprites.end(), std::back_inserter(sprites));
        outputs.merge(delivery.descriptions);
    }
    const std::vector<AtlasPage> pages = packAtlas(sprites);
    if (pages.size() != 1) throw std::runtime_error(fmt::format("its pictures fill {} pages, not one", pages.size()));
    // The asset list gives the scale of what it names; any other atlas must state its own.
    const bool listed = *plan.texture.begin() == "assets";
    writeAtlas(outputs, plan.texture, pages.front(), listed ? 1 : plan.order.scale);
}

Job atlasJob(const std::shared_ptr<const Cookbook>& cookbook, Call& call) {
    AtlasPlan plan{call[0].string(), {call[1].string(), call[2].number()}};
    std::set<Path> files;
    // Values 0 to 2 are the texture, the kind and the scale; the rest are patterns. The set lists
    // a file once even when several recipes share it.
    for (const Value& pattern : call.values().subspan(3)) {
        for (const std::string& name : cookbook->expand(pattern.string())) {
            plan.recipes.push_back(name);
            cookbook->collectFiles(name, files);
        }
    }
    // The run closure shares the cookbook and copies the plan, so it stays valid after this call
    // returns.
    return {.name = plan.texture.generic_string(),
            .code = "battle",
            .sources = {files.begin(), files.end()},
            .run = [cookbook, plan](Outputs& outputs) { bakeAtlas(*cookbook, plan, outputs); },
            .settings = fmt::format("{} {} {}", plan.order.kind, plan.order.scale, fmt::join(plan.recipes, " ")),
            .assetScale = std::stod(call[2].string())};
}

}

void addBattleJobs(Jobs& jobs, const Path& folder) {
    const auto cookbook = std::make_shared<const Cookbook>(folder);
    Interpreter interpreter(*cookbook);
    interpreter.addCommand("atlas", [&](Call& call) { jobs.push_back(atlasJob(cookbook, call)); });
    interpreter.run(cookbook->recipe("atlases"));
    addCopyJobs(jobs, folder / "particles", "embeds/particles", ".xml");
}

}
