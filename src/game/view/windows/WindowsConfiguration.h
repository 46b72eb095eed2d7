#pragma once

#include "game/managers/windows/WindowId.h"

namespace game::managers {
class WindowIdMap;
class WindowLayerMap;
}

namespace game::view {

class ILayers;
class WindowView;

/// Makes a window's view when its mediator is first asked for, and owns it.
class WindowViewProvider : public IMediatorProvider {
public:
    static void describe(Describe<WindowViewProvider>& type);

    /// The view is made as `viewClass`, with the animation clock as its one argument.
    WindowViewProvider(const WindowType& windowType, const Class& viewClass)
        : windowType_(windowType), viewClass_(viewClass) {}

    void provide(Object& mediator, const Class* expected) override;
    void unProvide() override;
    void dispose() override { unProvide(); }

private:
    [[maybe_unused]] const WindowType& windowType_;
    const Class& viewClass_;
    Weak<IInjector> injector_;
    /// At hand for the view; the layer is the controller's to give.
    Weak<WindowLayerMap> layers_;
    Weak<Juggler> juggler_;
    Weak<IMediator> mediator_;
    Ref<WindowView> view_;
};

/// Fills the table of windows.
class WindowsConfiguration : public IConfigurable {
public:
    static void describe(Describe<WindowsConfiguration>& type);

    /// The view class is one of `WindowView`'s, or this does not compile.
    template <class Mediator, class View>
    void map(const WindowId& id, const WindowType& type) {
        static_assert(std::is_base_of_v<WindowView, View>);
        map(classOf<Mediator>(), classOf<View>(), id, type);
    }

    void config(IContext& context) override;

private:
    void map(const Class& mediator, const Class& view, const WindowId& id, const WindowType& type);
    void mapWindows();

    Weak<ILayers> layers_;
    Weak<WindowLayerMap> layerMap_;
    Weak<WindowIdMap> idMap_;
    Weak<IMediatorContext> mediatorContext_;
};

}
