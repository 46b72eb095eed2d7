/*
 * Fills the animation tables when the configuration runs. The provider first learns which
 * component class plays a spell, an effect or anything else, then the classes for single names;
 * last, the parser turns catalogue entries into descriptions that the layer factory stores by
 * name.
 */
#include "game/locations/configurations/AnimationConfiguration.h"

#include "common/system/ClassType.h"
#include "embeds/AnimationComponentsEmbeds.h"
#include "embeds/Catalogues.h"
#include "game/locations/animations/AnimationProvider.h"
#include "game/locations/animations/AnimationXMLParser.h"
#include "game/locations/animations/LayerFactory.h"
#include "game/locations/animations/components/SpellAreaComponents.h"
#include "game/locations/animations/descriptions/LayersDescription.h"

namespace game::locations {

void AnimationConfiguration::describe(Describe<AnimationConfiguration>& type) {
    type.base<IConfigurable>()
        .inject("layerFactory", &AnimationConfiguration::layerFactory_)
        .inject("animationProvider", &AnimationConfiguration::animationProvider_)
        .inject("parser", &AnimationConfiguration::parser_);
}

void AnimationConfiguration::config(IContext&) {
    animationProvider_->mapByType(AnimationType::SPELL, classOf<DefaultSpellAnimationComponent>());
    animationProvider_->mapByType(AnimationType::EFFECT, classOf<DefaultEffectComponent>());
    animationProvider_->setDefaultAnimation(classOf<DefaultAnimationComponent>());

    const Class& table = classOf<AnimationComponentsEmbeds>();
    // A constant's name is the key and its value the component class. The value is dereferenced at
    // once, so a constant in this table has to hold a class.
    for (const auto* row : common::system::ClassType::getClassType(table).constants())
        animationProvider_->map(row->name(), *row->readValue(table).as<Class>());

    // The five catalogues share one factory and the entry's name alone is the key, so names have
    // to differ across catalogues and not just within one.
    for (const Class* catalogue :
         {&classOf<AnimationEmbeds>(), &classOf<UnitAnimationEmbeds>(), &classOf<BuildingAnimationEmbeds>(),
          &classOf<SpellAnimationEmbeds>(), &classOf<EffectAnimationEmbeds>()})
        for (const CatalogueEntry& entry : entriesOf(*catalogue))
            layerFactory_->map(entry.name, parser_->parse(entry.read()));
}

}
