#pragma once

#include "game/Prelude.h"

namespace game::managers {

/// Dispatches "complete" when the tutorial has run all its steps.
class TutorialManager : public EventDispatcher {
public:
    static void describe(Describe<TutorialManager>& type) { type.base<EventDispatcher>(); }
};

struct TutorialExtension : ExtensionOf<TutorialExtension> {
    void extend(IContext& context) override { context.install<TutorialManager>(); }
};

}
