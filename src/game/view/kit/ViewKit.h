#pragma once

#include "game/Sounds.h"
#include "game/Texts.h"
#include "game/managers/localization/LocalizationManager.h"
#include "game/modules/uibuilder/IUIBuilderFactory.h"
#include "game/view/kit/Elements.h"
#include "game/view/tooltips/IToolTipBinder.h"

namespace game::modules {
class ITextureProvider;
class SoundManager;
}

namespace game::view {

/// What nearly every view needs, as one collaborator. It lives in the view context.
class ViewKit : public Object {
public:
    static void describe(Describe<ViewKit>& type);

    Elements build(const LayoutReference& layout);

    std::string localize(std::string_view key) const { return localization_->localize(key); }
    /// Empty when there is neither.
    Ref<Texture> texture(std::string_view name, std::string_view fallback = {}) const;
    /// On the effects channel.
    void play(std::string_view sound) const;

    /// The clock of the interface's animations.
    Juggler& juggler() const { return *juggler_; }
    LocalizationManager& localization() const { return *localization_; }
    IToolTipBinder& toolTips() const { return *toolTips_; }

    /// Makes a part of a view, and fills the members that its class describes with `inject`.
    template <class T, class... Args>
    Ref<T> create(Args&&... args) const {
        const Ref<T> made = make<T>(std::forward<Args>(args)...);
        injector_->inject(*made);
        return made;
    }

private:
    Weak<IUIBuilderFactory> uiBuilder_;
    Weak<ITextureProvider> textures_;
    Weak<SoundManager> sounds_;
    Weak<LocalizationManager> localization_;
    Weak<IToolTipBinder> toolTips_;
    Weak<Juggler> juggler_;
    Weak<IInjector> injector_;
};

}
