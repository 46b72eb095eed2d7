#pragma once

#include "game/locations/animations/descriptions/ElementDescriptions.h"

namespace game::locations {

class LayerDescription : public Object {
public:
    /// The name is that of the battle's layer on which it is drawn.
    explicit LayerDescription(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    /// Refused once the layer has been drawn: every viewer of a layer holds the same elements.
    void add(Ref<IDescriptionFactory> description);
    /// "flags" is a list of names; any other attribute is a member of `LayerViewer`.
    void addProperty(std::string_view name, std::string_view value);

    Ref<LayerViewer> instantiate() const;

private:
    std::string name_;
    std::vector<Ref<IDescriptionFactory>> elements_;
    PropertyValues properties_;
    std::vector<std::string> flags_;
    mutable bool closed_ = false;
};

/// How one kind of battle object looks. All objects of that kind share it.
class LayersDescription : public Object {
public:
    LayersDescription(std::string name, std::string type) : name_(std::move(name)), type_(std::move(type)) {}

    const std::string& name() const { return name_; }
    /// Chooses the component for an animation that has none of its own.
    const std::string& type() const { return type_; }

    void add(Ref<LayerDescription> layer) { layers_.push_back(std::move(layer)); }
    const std::vector<Ref<LayerDescription>>& layers() const { return layers_; }
    /// The last of that name, or null.
    LayerDescription* getLayer(std::string_view name) const;

    std::vector<Ref<LayerViewer>> instantiate() const;

private:
    std::string name_, type_;
    std::vector<Ref<LayerDescription>> layers_;
};

}
