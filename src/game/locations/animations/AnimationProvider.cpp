/*
 * Decides which component class draws a source and creates the component. The provider holds the
 * tables, by source name and by description type, and checks each class as it is registered, so
 * that a wrong one fails there and not in the middle of a battle. The factory pairs this provider
 * with the clock of one battle and asks the tables from the most specific to the default.
 */
#include "game/locations/animations/AnimationProvider.h"

#include "common/system/Assert.h"
#include "game/locations/animations/AnimationComponent.h"
#include "game/locations/animations/LayerFactory.h"
#include "game/locations/animations/descriptions/LayersDescription.h"
#include "game/modules/assets/IAssetProvider.h"

namespace game::locations {

namespace {

// Returns the address of the class it was given, not a copy, so the class must outlive the
// provider.
const Class* checked(const Class& type) {
    common::system::Assert::subclassOf(type, classOf<AnimationComponent>());
    return &type;
}

const Class* lookUp(const auto& table, std::string_view key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

}

void AnimationProvider::describe(Describe<AnimationProvider>& type) {
    type.inject("layerFactory", &AnimationProvider::layerFactory_)
        .inject("textureProvider", &AnimationProvider::textureProvider_);
}

// Mapping the same source again replaces the class it had.
void AnimationProvider::map(std::string_view source, const Class& type) {
    bySource_[std::string(source)] = checked(type);
}

void AnimationProvider::mapByType(std::string_view type, const Class& typeClass) {
    byType_[std::string(type)] = checked(typeClass);
}

const Class* AnimationProvider::getAnimation(std::string_view source) const {
    return lookUp(bySource_, source);
}

const Class* AnimationProvider::getAnimationByType(std::string_view type) const {
    return lookUp(byType_, type);
}

void AnimationProvider::setDefaultAnimation(const Class& type) {
    defaultAnimation_ = checked(type);
}

void AnimationFactory::describe(Describe<AnimationFactory>& type) {
    type.constructor<AnimationProvider&, Juggler&>();
}

AnimationFactory::AnimationFactory(AnimationProvider& animationProvider, Juggler& juggler)
    : provider_(animationProvider), juggler_(juggler) {}

Ref<AnimationComponent> AnimationFactory::instantiate(std::string_view source) const {
    const Class* type = provider_->getAnimation(source);
    const LayersDescription* description = layerFactory().getDescription(source);
    // The description is consulted only when the name has no class of its own. If "b_knight" is
    // not mapped but its description has the type "unit", the class mapped for "unit" is taken. An
    // unmapped type gives null and falls through to the default.
    if (!type && description) type = provider_->getAnimationByType(description->type());
    if (!type) type = provider_->defaultAnimation();
    if (!type) throw IllegalOperationError(formatString("no component draws {0}", source));
    return common::composite::Component::instantiate(*type).as<AnimationComponent>();
}

}
