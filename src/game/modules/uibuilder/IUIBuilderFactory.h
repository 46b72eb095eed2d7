#pragma once

#include "game/modules/layouts/ILayoutProvider.h"

namespace game::modules {

class IUIBuilderFactory : public virtual Object {
public:
    /// A tree that was given back comes as its last user left it. Empty when the reference stands for nothing.
    virtual Ref<Container> createByLayout(const LayoutReference& layout) = 0;
    /// Cuts the tree from its parent and keeps it for the next request.
    virtual void disposeLayout(const Ref<DisplayObject>& tree) = 0;
};

}
