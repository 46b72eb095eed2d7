/*
 * Hands out layer sets by source, reusing a pooled set before building one from the description. A
 * set leaves the pool when it is handed out and comes back through toPool(), so it has one user at
 * a time.
 */
#include "game/locations/animations/LayerFactory.h"

#include "game/locations/animations/descriptions/LayersDescription.h"

namespace game::locations {

void LayerFactory::describe(Describe<LayerFactory>& type) {
    type.base<>();
}

void LayerFactory::map(std::string_view source, Ref<LayersDescription> description) {
    descriptions_[std::string(source)] = std::move(description);
}

LayersDescription* LayerFactory::getDescription(std::string_view source) const {
    const auto found = descriptions_.find(source);
    return found == descriptions_.end() ? nullptr : found->second.get();
}

LayerSet LayerFactory::getLayers(std::string_view source) {
    if (LayerSet pooled = fromPool(source); !pooled.empty()) return pooled;
    LayersDescription* description = getDescription(source);
    // A source without a description gives an empty set, not an error.
    return description ? description->instantiate() : LayerSet();
}

LayerSet LayerFactory::fromPool(std::string_view source) {
    const auto pool = pools_.find(source);
    if (pool == pools_.end() || pool->second.empty()) return {};
    // The set is moved out before its emptied slot is removed; the pool entry stays for later
    // returns.
    LayerSet layers = std::move(pool->second.back());
    pool->second.pop_back();
    return layers;
}

void LayerFactory::toPool(std::string_view source, LayerSet layers) {
    // An empty set means "none" to getLayers, so it is not worth a place in the pool.
    if (layers.empty()) return;
    for (const Ref<LayerViewer>& layer : layers)
        layer->resume();
    pools_[std::string(source)].push_back(std::move(layers));
}

}
