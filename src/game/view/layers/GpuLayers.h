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
    Container& container() override { return *this; }
};

/// The layers as children of the engine's root. They can be used before there is one.
class GpuLayers : public ILayers {
public:
    static void describe(Describe<GpuLayers>& type);

    explicit GpuLayers(Engine& engine);

    ILayer& getLayer(int index) override;
    bool touchable() const override { return touchable_; }
    void setTouchable(bool touchable) override;

private:
    void updateRoot();

    Weak<Engine> engine_;
    std::vector<Ref<GpuLayer>> layers_;
    bool touchable_ = true;
};

}
