/*
 * Builds display trees from nested element values, depth first. An element whose `cls` names an
 * asset is looked up in the asset source; any other is created from a registered class, given its
 * properties, and then filled with its children. Constructor arguments and property values may be
 * elements themselves, so buildElement, argumentsOf and setProperties call one another. The list
 * of kinds is shared by all builders, so a kind must be added before a layout that names it is
 * built. The asset source is held weakly and has to outlive the builds.
 */
#include "stage/layout/LayoutBuilder.h"

#include "common/system/Type.h"
#include "stage/assets/XmlDocument.h"
#include "stage/controls/AnchorLayout.h"
#include "stage/controls/Button.h"
#include "stage/controls/Label.h"
#include "stage/controls/Panel.h"
#include "stage/controls/ScrollPane.h"
#include "stage/controls/TextEntry.h"
#include "stage/display/Button.h"
#include "stage/display/FrameClip.h"
#include "stage/display/SolidRect.h"
#include "stage/display/SpriteBox.h"
#include "stage/display/TextureBoxes.h"
#include "stage/particles/SimpleEmitterSystem.h"
#include "stage/text/TextLabel.h"

#include <algorithm>

namespace stage::layout {
namespace {

using common::system::Type;

/// Set after all other properties, in this order: a size undoes no scale, and is measured before any rotation.
constexpr std::string_view LATE_PROPERTIES[] = {"x", "y", "height", "width", "scaleX", "scaleY", "rotation"};

template <class... Kinds>
std::vector<const Class*> classesOf() {
    return {&classOf<Kinds>()...};
}

/// Classes are the same for the whole process, and so is this list. The plainest kinds are known from the start; the
/// toolkit's join when the program registers them.
std::vector<const Class*>& kinds() {
    static auto list = classesOf<Container, Image, SolidRect, TextEntry, TextLabel>();
    return list;
}

/// By its qualified name, or by its plain name; of two kinds with one plain name, that one is the first registered.
const Class& kindNamed(std::string_view name) {
    // Two passes, so that a full match late in the list beats a plain one before it. Once the
    // toolkit is registered, "Button" gives the controls' button, and the display's button needs
    // its qualified name.
    for (const Class* kind : kinds())
        if (kind->qualifiedName() == name) return *kind;
    for (const Class* kind : kinds())
        if (kind->name() == name) return *kind;
    throw ReferenceError("Unknown element kind " + std::string(name));
}

Value create(const Class& kind, const Value::Array& arguments) {
    try {
        return Type::of(kind).newInstance(arguments);
    } catch (const Error&) {
        // A kind that can do without arguments is made without them when the given ones fail. If
        // it requires some, the first error goes on to the caller.
        if (!Type::of(kind).constructorInfo().requiredParameterCount()) return kind.construct({});
        throw;
    }
}

/// Early properties rank 0.
auto rankOf(const Value::Entry* property) {
    // The rank is the place in the list counted from 1, and equal ranks go by name, so the order
    // never depends on the document. For rotation, width, color and alpha the result is alpha (0),
    // color (0), width (4), rotation (7).
    const auto* late = std::find(std::begin(LATE_PROPERTIES), std::end(LATE_PROPERTIES), property->first);
    return std::pair(late == std::end(LATE_PROPERTIES) ? 0 : late - LATE_PROPERTIES + 1,
                     std::string_view(property->first));
}

// Four numbers in the order x, y, width, height.
Rect nineSliceCenter(const Value& ratios) {
    const auto at = [&](size_t index) { return ratios[index].toNumber(); };
    return {at(0), at(1), at(2), at(3)};
}

Rect threeSliceCenter(const Value& ratios) {
    const Rect read = nineSliceCenter(ratios);
    // Only the first two numbers matter here, as the third entry is a word. The pair 0.25 and 0.5
    // gives {0, 0.25, 1, 0.5} with "vertical" and {0.25, 0, 0.5, 1} with any other word.
    const double first = read.x, middle = read.y;
    return ratios[2].text() == "vertical" ? Rect{0, first, 1, middle} : Rect{first, 0, middle, 1};
}

[[noreturn]] void failMissing(const char* what, std::string_view name) {
    throw Error(what + (" " + std::string(name)) + " not found");
}

}

void LayoutBuilder::addToolkitKinds() {
    using namespace controls;
    // The controls and their layouts (an anchored item carries its anchors), then the display's own kinds, then the
    // particles. The controls' button comes first, so that it is the one a plain "Button" names.
    const auto toolkit =
        classesOf<Label, Panel, controls::Button, LayoutPanel, ScrollPane, ThreeSliceImage, NineSliceImage, TileImage,
                  AnchorLayout, AnchorLayoutData, WrapLayout, HorizontalLayout, HorizontalSpinnerLayout, VerticalLayout,
                  VerticalSpinnerLayout, WaterfallLayout>();
    const auto framework = classesOf<display::Button, ImageBox, FrameClip, SpriteBox>();
    const auto emitters = classesOf<particles::SimpleEmitterSystem, ImageParticles>();
    for (const auto* list : {&toolkit, &framework, &emitters})
        for (const Class* kind : *list)
            addKind(*kind);
}

void LayoutBuilder::addKind(const Class& kind) {
    // Adding a kind again changes nothing, not even its place, which decides between equal plain
    // names.
    if (std::find(kinds().begin(), kinds().end(), &kind) == kinds().end()) kinds().push_back(&kind);
}

Ref<Container> LayoutBuilder::build(const Value& document) const {
    const Ref<Container> root =
        document["layout"].has("cls") ? buildElement(document["layout"]).as<Container>() : nullptr;
    // Also reached when the document has no layout element, or when its root turned out to be an
    // asset.
    if (!root) throw TypeError("A layout needs a container for its root");
    return root;
}

Value LayoutBuilder::buildElement(const Value& element) const {
    // Asset kinds are answered before the class lookup, which would throw for a name that is not
    // registered.
    if (std::optional<Value> asset = findAsset(element)) return *asset;

    const Value made = create(kindNamed(element["cls"].text()), argumentsOf(element));
    // Properties come before children, so a size is applied while this element has none of its
    // layout children yet. Each child is complete, with its own children, before it is inserted.
    setProperties(*made.object(), element["params"]);
    if (const Ref<Container> container = made.as<Container>())
        for (const Value& child : element["children"].elements())
            container->insert(buildElement(child).as<DisplayObject>());
    return made;
}

std::optional<Value> LayoutBuilder::findAsset(const Value& element) const {
    const std::string_view kind = element["cls"].text();
    if (kind == "TextureRef") return textureOf(element);
    if (kind == "NineSliceTextures")
        return make<display::SlicedTexture>(textureOf(element), nineSliceCenter(element["scaleRatio"]));
    if (kind == "ThreeSliceTextures")
        return make<display::SlicedTexture>(textureOf(element), threeSliceCenter(element["scaleRatio"]));
    // Unlike the single assets, a prefix that matches nothing is no error and gives an empty list.
    if (kind == "TextureList") return Value::arrayOf(assets_->getTextures(element["value"].text()));
    if (kind == "XmlAsset") return xmlOf(element);
    if (kind != "JsonAsset") return std::nullopt;

    // Just "JsonAsset" is left at this point.
    const Value object = assets_->getObject(element["name"].text());
    if (object.isNone()) failMissing("Object", element["name"].text());
    return object;
}

Ref<Texture> LayoutBuilder::textureOf(const Value& element) const {
    const Ref<Texture> texture = assets_->getTexture(element["textureName"].text());
    if (!texture) failMissing("Texture", element["textureName"].text());
    return texture;
}

Value LayoutBuilder::xmlOf(const Value& element) const {
    // A stored document wins. Otherwise the first constructor argument is taken as the XML source
    // itself, and only if that is absent or empty does the build fail.
    if (const Ref<XmlDocument> stored = assets_->getXml(element["name"].text())) return stored;
    const Value::Array arguments = argumentsOf(element);
    if (arguments.empty() || arguments.front().text().empty()) failMissing("XML", element["name"].text());
    return make<XmlDocument>(arguments.front().text());
}

Value::Array LayoutBuilder::argumentsOf(const Value& element) const {
    Value::Array arguments;
    // A plain argument is wrapped in "value", while one with a "cls" is an element. So {"value":
    // 5} followed by a TextureRef gives 5 and the texture.
    for (const Value& entry : element["constructorParams"].elements())
        arguments.push_back(entry.has("cls") ? buildElement(entry) : entry["value"]);
    return arguments;
}

void LayoutBuilder::setProperties(Object& object, const Value& properties) const {
    std::vector<const Value::Entry*> ordered;
    for (const Value::Entry& property : properties.entries())
        ordered.push_back(&property);
    std::sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return rankOf(a) < rankOf(b); });

    const Type& type = Type::of(Class::of(object));
    for (const Value::Entry* property : ordered) {
        const auto& [name, value] = *property;
        const auto* member = type.getMember(name);
        // A nested element is built only if the property can be written. One under an unknown
        // property is never looked at, so an asset missing there does not fail the build.
        if (member && member->canWrite()) member->writeValue(object, value.has("cls") ? buildElement(value) : value);
    }
}

}
