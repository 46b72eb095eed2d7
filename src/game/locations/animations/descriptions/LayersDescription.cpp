/*
 * Collects the elements, attributes and flags of each layer, and makes a fresh set of viewers from
 * them on request. The description itself stays shared, and drawing a layer closes it to new
 * elements.
 */
#include "game/locations/animations/descriptions/LayersDescription.h"

namespace game::locations {

void LayerDescription::addProperty(std::string_view name, std::string_view value) {
    using common::system::text::SplitFlags;
    if (name != "flags")
        MemberParser::add(properties_, classOf<LayerViewer>(), name, value);
    else if (!value.empty())
        flags_ = StringUtil::split(value, ",", StringUtil::NO_LIMIT, SplitFlags::REMOVE_EMPTY | SplitFlags::TRIM);
}

void LayerDescription::add(Ref<IDescriptionFactory> description) {
    if (closed_) throw RangeError(formatString("the layer {0} takes no element once it has been drawn", name_));
    elements_.push_back(std::move(description));
}

Ref<LayerViewer> LayerDescription::instantiate() const {
    // Set before anything is built, so the layer stays closed even if an element fails.
    closed_ = true;
    const auto viewer = make<LayerViewer>(name_);
    for (const Ref<IDescriptionFactory>& element : elements_)
        viewer->add(element->type(), element->instantiate());
    // Attributes and flags come after the elements, so they act on a viewer that is already
    // filled.
    for (const Ref<PropertyValue>& property : properties_)
        property->apply(*viewer);
    for (const std::string& flag : flags_)
        viewer->setFlag(flag);
    return viewer;
}

LayerDescription* LayersDescription::getLayer(std::string_view name) const {
    const auto found =
        std::find_if(layers_.rbegin(), layers_.rend(), [&](auto& layer) { return layer->name() == name; });
    return found == layers_.rend() ? nullptr : found->get();
}

std::vector<Ref<LayerViewer>> LayersDescription::instantiate() const {
    std::vector<Ref<LayerViewer>> viewers;
    for (const Ref<LayerDescription>& layer : layers_)
        viewers.push_back(layer->instantiate());
    return viewers;
}

}
