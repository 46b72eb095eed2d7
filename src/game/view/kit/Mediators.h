#pragma once

#include "game/Prelude.h"
#include "mvc/mediators/TargetProviders.h"

namespace game::view {

/// Registers a mediator whose view is made, by injection, when the mediator is first asked for.
template <class Mediator, class View>
void mapMediator(IMediatorContext& context) {
    context.map<Mediator>().target(classOf<View>(), make<mvc::mediators::DefaultMediatorTargetProvider>());
}

}
