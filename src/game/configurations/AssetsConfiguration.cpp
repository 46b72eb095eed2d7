/*
 * Registers what is embedded in the program: layouts are mapped by name at once, while atlases,
 * skeletons, fonts and particles only join the asset queue. GpuContextCommand loads that queue
 * later, so this configuration has to run before it.
 */
#include "game/configurations/AssetsConfiguration.h"

#include "embeds/Catalogues.h"
#include "game/modules/assets/AssetsManager.h"
#include "game/modules/layouts/ILayoutProvider.h"

namespace game::configurations {

void AssetsConfiguration::describe(Describe<AssetsConfiguration>& type) {
    type.base<IConfigurable>()
        .inject("assets", &AssetsConfiguration::assets_)
        .inject("layouts", &AssetsConfiguration::layouts_);
}

void AssetsConfiguration::config(IContext&) {
    for (const Class* catalogue : {&classOf<LayoutEmbeds>(), &classOf<EffectLayoutEmbeds>()})
        for (const CatalogueEntry& layout : entriesOf(*catalogue))
            layouts_->map(layout.name, {layout.path.c_str()});

    // Only this catalogue takes its scale from the embedded configuration, where it is stored as
    // text; the others use 1.
    enqueue(classOf<UIEmbeds>(), toNumber(ConfigurationEmbeds::uiScale.read()));
    enqueue(classOf<UISkeletonEmbeds>(), 1);
    enqueue(classOf<FontEmbeds>(), 1);
    enqueue(classOf<ParticleEmbeds>(), 1);
}

void AssetsConfiguration::enqueue(const Class& catalogue, double scale) {
    std::vector<CatalogueEntry> entries = entriesOf(catalogue);
    // Sorting by name makes the queue's order independent of the catalogue's own order.
    std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.name < b.name; });
    for (const CatalogueEntry& entry : entries)
        assets_->enqueueWithName(AssetSource::at(entry.path), entry.name, {scale});
}

}
