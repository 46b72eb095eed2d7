#pragma once

#include "common/system/Class.h"
#include "stage/Fwd.h"

namespace stage::layout {

/// The assets that layouts name. Each lookup gives an empty result for a name that it does not know.
class IAssetSource : public virtual Object {
public:
    virtual Ref<Texture> getTexture(std::string_view name) const = 0;
    virtual std::vector<Ref<Texture>> getTextures(std::string_view prefix) const = 0;
    virtual Ref<XmlDocument> getXml(std::string_view name) const = 0;
    virtual Value getObject(std::string_view name) const = 0;
};

/// Turns layout documents into display trees. An element is made, and its properties are set, through the type
/// registry; a property that its kind lacks is skipped.
class LayoutBuilder final : public virtual Object {
public:
    explicit LayoutBuilder(IAssetSource& assets) : assets_(assets) {}

    /// Lets layouts name a further class by its plain name. Only the plainest kinds are known from the start.
    static void addKind(const Class& kind);
    /// The controls, slices, item layouts, buttons, boxes, clips and particle systems, which a program registers once.
    static void addToolkitKinds();

    /// Throws, and leaves no tree, when an asset is missing, a kind is unknown or the root is no container.
    Ref<Container> build(const Value& document) const;

private:
    Value buildElement(const Value& element) const;
    /// Nothing for a kind that does not stand for an asset.
    std::optional<Value> findAsset(const Value& element) const;
    Ref<Texture> textureOf(const Value& element) const;
    Value xmlOf(const Value& element) const;
    Value::Array argumentsOf(const Value& element) const;
    void setProperties(Object& object, const Value& properties) const;

    Weak<IAssetSource> assets_;
};

}
