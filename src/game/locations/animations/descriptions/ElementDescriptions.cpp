/*
 * Turns stored element descriptions into display objects, as often as they are asked for. Each
 * description first collects its attributes, then `instantiate` builds a new object, applies the
 * attributes and lets the subclass finish it. Textures of images and clips, and the emitter XML of
 * `SParticleDescription`, are kept after the first lookup and shared by later objects. The other
 * assets are requested anew for each build.
 */
#include "game/locations/animations/descriptions/ElementDescriptions.h"

#include "common/system/Assert.h"
#include "common/system/ClassType.h"
#include "extensions/particles/CurveParticleSystem.h"
#include "extensions/particles/SParticleSystem.h"
#include "game/locations/animations/StateImageClip.h"
#include "game/modules/assets/IAssetProvider.h"
#include "game/modules/uibuilder/IUIBuilderFactory.h"
#include "stage/display/FrameClip.h"
#include "stage/particles/ParticleProject.h"

namespace game::locations {

using common::system::Assert;
using ::extensions::particles::CurveParticleSystem;
using ::extensions::particles::SParticleSystem;

namespace {

// Passes a found asset through. The message, such as "texture not found: tower", is put together
// only on failure.
template <class T>
Ref<T> required(Ref<T> asset, const char* kind, const std::string& name) {
    if (!asset) Assert::notNull(asset, formatString("{0} not found: {1}", kind, name));
    return asset;
}

Ref<Texture> textureNamed(const ITextureProvider& provider, const std::string& name) {
    return required(provider.getTexture(name), "texture", name);
}

Ref<stage::XmlDocument> emitterNamed(const IAssetProvider& assets, const std::string& name) {
    return required(assets.getXml(name), "emitter", name);
}

}

void ElementDescription::addProperty(std::string_view name, std::string_view value) {
    // The text is converted for the display class right now, so an unknown attribute fails while
    // the description is being read and not when it is first drawn.
    MemberParser::add(properties_, displayClass_, name, value);
}

Ref<DisplayObject> ElementDescription::instantiate() {
    const Ref<DisplayObject> object = build();
    for (const Ref<PropertyValue>& property : properties_)
        property->apply(*object);
    // Must stay last: the particle descriptions start their systems here, and those have to begin
    // with their attributes already set.
    ready(*object);
    return object;
}

ImageDescription::ImageDescription(ITextureProvider& textures, std::string textureName)
    : ElementDescription(DescriptionType::IMAGE, classOf<Image>()), provider_(textures),
      textureName_(std::move(textureName)) {}

Ref<DisplayObject> ImageDescription::build() {
    // A failed lookup leaves `texture_` empty, so the next build tries again.
    if (!texture_) texture_ = textureNamed(*provider_, textureName_);
    return make<Image>(texture_);
}

FramesDescription::FramesDescription(ITextureProvider& textures)
    : ElementDescription(DescriptionType::CLIP, classOf<FrameClip>()), provider_(textures) {}

void FramesDescription::addProperty(std::string_view name, std::string_view value) {
    // The frame rate is a constructor argument of the clip, so it is kept aside instead of joining
    // the properties. Anything not above zero, NaN included, gives the default: "24" stays 24, "0"
    // becomes 12.
    if (name != "fps") return ElementDescription::addProperty(name, value);
    const double fps = common::system::ClassType::cast(value, &Class::builtIn(Class::BuiltIn::Number)).toNumber();
    fps_ = fps > 0 ? fps : DEFAULT_FPS;
}

Ref<DisplayObject> FramesDescription::build() {
    // The optional tells "not resolved yet" from "resolved to no frames", so an empty result is
    // not looked up again. Names and prefixes added after the first build have no effect.
    if (!textures_) textures_ = resolveFrames();
    return make<FrameClip>(*textures_, fps_);
}

// Order is play order: prefixes "a" and "b" with the name "c" give the frames of a, then b, then
// c. A missing name is an error, but a prefix that yields nothing just adds no frames.
FramesDescription::Frames FramesDescription::resolveFrames() const {
    Frames frames;
    for (const std::string& prefix : prefixes_)
        for (Ref<Texture>& texture : provider_->getTextures(prefix))
            frames.push_back(std::move(texture));
    for (const std::string& name : names_)
        frames.push_back(textureNamed(*provider_, name));
    return frames;
}

StatesDescription::StatesDescription() : ElementDescription(DescriptionType::STATE, classOf<StateImageClip>()) {}

Ref<DisplayObject> StatesDescription::build() {
    const auto clip = make<StateImageClip>();
    // Each state goes through its own `instantiate`, so its attributes and frame rate are set on
    // its clip before the clip is mapped. Every object gets clips of its own, while the states'
    // textures are shared.
    for (const Ref<StateDescription>& state : states_)
        clip->map(state->name, state->instantiate().as<FrameClip>());
    return clip;
}

ParticleDescription::ParticleDescription(IAssetProvider& assets, std::string name, std::string textureName)
    : ElementDescription(DescriptionType::PARTICLE, classOf<CurveParticleSystem>()), assets_(assets),
      name_(std::move(name)), textureName_(std::move(textureName)) {}

Ref<DisplayObject> ParticleDescription::build() {
    // The texture is looked up before the emitter, so when both are missing the error names the
    // texture.
    const Ref<Texture> texture = textureNamed(*assets_, textureName_);
    return make<CurveParticleSystem>(emitterNamed(*assets_, name_), texture);
}

void ParticleDescription::ready(DisplayObject& object) {
    cast<CurveParticleSystem>(object).start();
}

SParticleDescription::SParticleDescription(IAssetProvider& assets, std::string name, std::string texturePrefix)
    : ElementDescription(DescriptionType::SPARTICLE, classOf<SParticleSystem>()), assets_(assets),
      name_(std::move(name)), texturePrefix_(std::move(texturePrefix)) {}

Ref<DisplayObject> SParticleDescription::build() {
    // An empty list means "not read yet". The entry is added only after the lookup succeeds, so a
    // failure leaves the list empty for the next attempt.
    if (emitters_.empty()) emitters_.push_back({name_, emitterNamed(*assets_, name_)});
    const auto project = make<stage::ParticleProject>();
    for (const Emitter& emitter : emitters_)
        project->addEmitter(emitter.id, *emitter.description, assets_->getTextures(texturePrefix_));
    const auto system = make<SParticleSystem>();
    system->setProject(project);
    return system;
}

void SParticleDescription::ready(DisplayObject& object) {
    cast<SParticleSystem>(object).start();
}

UIDescription::UIDescription(IUIBuilderFactory& builder, std::string layout)
    : ElementDescription(DescriptionType::UI, classOf<Container>()), builder_(builder), layout_(std::move(layout)) {}

Ref<DisplayObject> UIDescription::build() {
    // A null from the builder becomes an error that names the layout, so callers never receive a
    // null object.
    return required(builder_->createByLayout(layout_), "layout", layout_);
}

}
