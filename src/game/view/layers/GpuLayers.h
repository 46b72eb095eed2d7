#pragma once

#include "game/view/layers/ILayers.h"
#include "stage/display/Container.h"

namespace game::view {

class GpuLayer final : public Container, public ILayer {
public:
    void add(const Ref<DisplayObject>& view) override { insert(view); }
    void remove(const Ref<DisplayObject>& view) override { cut(view); }
    bool visible() const override { return Container::visible(); }
    void setVisible(bool visible) override { Container::setVisible(visible); }
};

/// The layers as the children of the engine's root. They can be asked for before there is one.
class GpuLayers : public ILayers {
public:
    static void describe(Describe<GpuLayers>& type);

    explicit GpuLayers(Engine& engine);

    ILayer& getLayer(int index) override;
    bool touchable() const override { return touchable_; }
    void setTouchable(bool touchable) override;

private:
    void onRootCreated();

    Weak<Engine> engine_;
    Weak<Container> root_;
    /// Bottom first, until the root is known.
    std::optional<std::vector<Ref<GpuLayer>>> pending_;
    bool touchable_ = true;
};

}
