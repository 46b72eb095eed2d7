#pragma once

#include "game/locations/animations/LayerViewer.h"
#include "game/locations/animations/descriptions/MemberParser.h"
#include "stage/assets/XmlDocument.h"

namespace game::modules {
class IAssetProvider;
class ITextureProvider;
class IUIBuilderFactory;
}

// Descriptions are made before the atlases are loaded, so they look a texture up only when it is first drawn. One that
// is missing then is an `IllegalArgumentError`.
namespace game::locations {

class IDescriptionFactory : public virtual Object {
public:
    virtual Ref<DisplayObject> instantiate() = 0;
    virtual const DescriptionType& type() const = 0;
};

/// Builds a display object of one class, and sets the attributes of its element on it.
class ElementDescription : public IDescriptionFactory {
public:
    virtual void addProperty(std::string_view name, std::string_view value);

    Ref<DisplayObject> instantiate() final;
    const DescriptionType& type() const final { return type_; }

protected:
    ElementDescription(const DescriptionType& type, const Class& displayClass)
        : type_(type), displayClass_(displayClass) {}

    virtual Ref<DisplayObject> build() = 0;
    /// Runs once the attributes are set on the new object.
    virtual void ready(DisplayObject& /*object*/) {}

private:
    const DescriptionType& type_;
    const Class& displayClass_;
    PropertyValues properties_;
};

class ImageDescription : public ElementDescription {
public:
    ImageDescription(ITextureProvider& textures, std::string textureName);

    /// Records one attribute of the element.
    void add(std::string_view name, std::string_view value) { addProperty(name, value); }

private:
    Ref<DisplayObject> build() override;

    Weak<ITextureProvider> provider_;
    std::string textureName_;
    Ref<Texture> texture_;
};

/// The frames of the prefixes come first, then those that are named one by one.
class FramesDescription : public ElementDescription {
public:
    static constexpr double DEFAULT_FPS = 12;

    explicit FramesDescription(ITextureProvider& textures);

    void addProperty(std::string_view name, std::string_view value) override;
    void addTexture(std::string name) { names_.push_back(std::move(name)); }
    void addTextures(std::string prefix) { prefixes_.push_back(std::move(prefix)); }

private:
    using Frames = std::vector<Ref<Texture>>;

    Ref<DisplayObject> build() override;
    Frames resolveFrames() const;

    Weak<ITextureProvider> provider_;
    std::vector<std::string> names_, prefixes_;
    std::optional<Frames> textures_;
    double fps_ = DEFAULT_FPS;
};

class StateDescription : public FramesDescription {
public:
    StateDescription(ITextureProvider& textures, std::string stateName)
        : FramesDescription(textures), name(std::move(stateName)) {}

    const std::string name;
};

class StatesDescription : public ElementDescription {
public:
    StatesDescription();

    void addState(Ref<StateDescription> state) { states_.push_back(std::move(state)); }

private:
    Ref<DisplayObject> build() override;

    std::vector<Ref<StateDescription>> states_;
};

class ParticleDescription : public ElementDescription {
public:
    ParticleDescription(IAssetProvider& assets, std::string name, std::string textureName);

private:
    Ref<DisplayObject> build() override;
    /// Emits without end.
    void ready(DisplayObject& object) override;

    Weak<IAssetProvider> assets_;
    std::string name_, textureName_;
};

/// A project of one emitter, whose particles step through all textures with the prefix. Each system gets a project
/// of its own.
class SParticleDescription : public ElementDescription {
public:
    SParticleDescription(IAssetProvider& assets, std::string name, std::string texturePrefix);

private:
    struct Emitter {
        std::string id;
        Ref<stage::XmlDocument> description;
    };

    Ref<DisplayObject> build() override;
    void ready(DisplayObject& object) override;

    Weak<IAssetProvider> assets_;
    std::string name_, texturePrefix_;
    /// Read on the first use: the one emitter, under the description's name.
    std::vector<Emitter> emitters_;
};

class UIDescription : public ElementDescription {
public:
    UIDescription(IUIBuilderFactory& builder, std::string layout);

private:
    Ref<DisplayObject> build() override;

    Weak<IUIBuilderFactory> builder_;
    std::string layout_;
};

}
