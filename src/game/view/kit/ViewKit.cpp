/*
 * Turns layout references into element trees, and reaches textures and sounds through the
 * collaborators that describe() lists for injection, so its methods need injection to have
 * happened.
 */
#include "game/view/kit/ViewKit.h"

#include "game/modules/assets/IAssetProvider.h"
#include "game/modules/sounds/SoundManager.h"

namespace game::view {

void ViewKit::describe(Describe<ViewKit>& type) {
    type.inject("uiBuilder", &ViewKit::uiBuilder_)
        .inject("textures", &ViewKit::textures_)
        .inject("sounds", &ViewKit::sounds_)
        .inject("localization", &ViewKit::localization_)
        .inject("toolTips", &ViewKit::toolTips_)
        .inject("juggler", &ViewKit::juggler_)
        .inject("injector", &ViewKit::injector_);
}

Elements ViewKit::build(const LayoutReference& layout) {
    Ref<Container> tree = uiBuilder_->createByLayout(layout);
    // A missing layout stops here with its name, not later as a null tree.
    if (!tree) throw ReferenceError("There is no layout " + layout.text);
    // The kit goes along with the tree, so that a ScrollList can build its rows from the same
    // elements.
    return Elements(std::move(tree), this);
}

Ref<Texture> ViewKit::texture(std::string_view name, std::string_view fallback) const {
    const Ref<Texture> wanted = textures_->getTexture(name);
    return wanted ? wanted : textures_->getTexture(fallback);
}

void ViewKit::play(std::string_view sound) const {
    sounds_->fx().play(sound);
}

}
