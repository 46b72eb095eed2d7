/*
 * Turns an animation document into a tree of descriptions: the root gives the name and type, its
 * "layer" children become layers, and the children of a layer become elements chosen by their tag
 * name. The small helpers each fill a description from one node and return it, so that they can be
 * nested in one expression. Attributes are handed on by name and without interpretation, and the
 * descriptions receive the asset provider or the UI builder that they work with.
 */
#include "game/locations/animations/AnimationXMLParser.h"

#include "game/locations/animations/descriptions/LayersDescription.h"
#include "game/modules/assets/IAssetProvider.h"
#include "game/modules/uibuilder/IUIBuilderFactory.h"
#include "stage/assets/XmlDocument.h"

namespace game::locations {

namespace {

using Node = pugi::xml_node;

std::string textOf(const Node& node) {
    // A node without text gives an empty string, as pugixml returns "" and not null.
    return StringUtil::trim(node.text().get());
}

std::string nameOf(const Node& node) {
    return node.attribute("name").value();
}

template <class Description>
Ref<Description> withAttributes(Ref<Description> description, const Node& node) {
    // Every attribute is passed on, including a name that the caller has already read.
    for (const pugi::xml_attribute& attribute : node.attributes())
        description->addProperty(attribute.name(), attribute.value());
    return description;
}

template <class Description>
Ref<Description> withFrames(Ref<Description> description, const Node& node) {
    // All the runs are added before the single frames, whatever their order in the document: a
    // "frame" written ahead of a "frames" still comes after it.
    for (const Node& run : node.children("frames"))
        description->addTextures(textOf(run));
    for (const Node& frame : node.children("frame"))
        description->addTexture(textOf(frame));
    return description;
}

Ref<StatesDescription> statesOf(const Node& node, ITextureProvider& textures) {
    const auto states = make<StatesDescription>();
    for (const Node& state : node.children("state"))
        states->addState(withFrames(withAttributes(make<StateDescription>(textures, nameOf(state)), state), state));
    return states;
}

Ref<ImageDescription> imageOf(const Node& node, ITextureProvider& textures) {
    const auto image = make<ImageDescription>(textures, textOf(node));
    for (const pugi::xml_attribute& attribute : node.attributes())
        image->add(attribute.name(), attribute.value());
    return image;
}

/// Each with the attributes of its element, but for an image, which takes them as it is made.
Ref<ElementDescription> elementOf(const Node& node, IAssetProvider& assets, IUIBuilderFactory& uiBuilder) {
    const std::string_view kind = node.name();
    if (kind == "image") return imageOf(node, assets);
    if (kind == "frames") return withFrames(withAttributes(make<FramesDescription>(assets), node), node);
    // The states are built first, and the attributes of the surrounding element are added after
    // them.
    if (kind == "states") return withAttributes(statesOf(node, assets), node);
    if (kind == "particle") return withAttributes(make<ParticleDescription>(assets, nameOf(node), textOf(node)), node);
    if (kind == "sparticle")
        return withAttributes(make<SParticleDescription>(assets, nameOf(node), textOf(node)), node);
    if (kind == "ui") return withAttributes(make<UIDescription>(uiBuilder, textOf(node)), node);
    // Text and comment nodes have an empty name in pugixml, so they end here together with unknown
    // elements, and the caller leaves out the null.
    return nullptr;
}

}

Ref<LayersDescription> IAnimationParser::parse(std::string_view text) const {
    // The temporary document lives until the other parse() has returned. Nodes point into it, so a
    // description must not keep one; textOf and nameOf return copies.
    return parse(stage::XmlDocument(text));
}

void AnimationXMLParser::describe(Describe<AnimationXMLParser>& type) {
    type.base<IAnimationParser>().constructor<IAssetProvider&, IUIBuilderFactory&>();
}

AnimationXMLParser::AnimationXMLParser(IAssetProvider& assetProvider, IUIBuilderFactory& uiBuilder)
    : assets_(assetProvider), uiBuilder_(uiBuilder) {}

Ref<LayersDescription> AnimationXMLParser::parse(const stage::XmlDocument& document) const {
    const Node root = document.root();
    const auto description = make<LayersDescription>(nameOf(root), root.attribute("type").value());
    // Only direct children of the root count as layers, and they are added in document order.
    for (const Node& node : root.children("layer")) {
        const auto layer = make<LayerDescription>(nameOf(node));
        for (const Node& child : node.children())
            if (const Ref<ElementDescription> element = elementOf(child, *assets_, *uiBuilder_)) layer->add(element);
        description->add(withAttributes(layer, node));
    }
    return description;
}

}
