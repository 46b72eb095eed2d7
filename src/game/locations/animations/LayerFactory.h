#pragma once

#include "game/Prelude.h"

namespace game::locations {

class LayersDescription;
class LayerViewer;

using LayerSet = std::vector<Ref<LayerViewer>>;

/// The description of every animation, and a pool of finished layer sets for each. An empty set stands for none.
class LayerFactory : public Object {
public:
    static void describe(Describe<LayerFactory>& type);

    void map(std::string_view source, Ref<LayersDescription> description);
    LayersDescription* getDescription(std::string_view source) const;

    /// The set that was pooled last, else a new one.
    LayerSet getLayers(std::string_view source);
    LayerSet fromPool(std::string_view source);
    /// The layers keep their states, frames and places, and play again: a ghost leaves its figure paused, and the unit
    /// that lands after it takes that very figure.
    void toPool(std::string_view source, LayerSet layers);

private:
    std::map<std::string, Ref<LayersDescription>, std::less<>> descriptions_;
    std::map<std::string, std::vector<LayerSet>, std::less<>> pools_;
};

}
