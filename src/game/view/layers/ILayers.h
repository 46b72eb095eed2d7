#pragma once

#include "game/Prelude.h"

namespace game::view {

struct LayerIndex {
    static constexpr int BACKGROUND = 0, SCREEN = 1, WINDOWS = 2, POPUPS = 3, BUBBLE = 4, TUTORIAL = 5, TOOL_TIP = 6,
                         NOTIFICATION = 7;
};

class ILayer : public virtual Object {
public:
    /// On top of what is there.
    virtual void add(const Ref<DisplayObject>& view) = 0;
    /// Does not dispose of it.
    virtual void remove(const Ref<DisplayObject>& view) = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
};

/// The stack of full-stage layers in which everything is drawn. A higher index is drawn later and touched first.
class ILayers : public virtual Object {
public:
    /// Makes it, and those below it, on the first request.
    virtual ILayer& getLayer(int index) = 0;
    virtual bool touchable() const = 0;
    virtual void setTouchable(bool touchable) = 0;
};

}
