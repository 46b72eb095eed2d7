#pragma once

#include "common/system/Pool.h"
#include "game/modules/uibuilder/IUIBuilderFactory.h"

namespace game::modules {

class UIBuilderManager : public IUIBuilderFactory {
public:
    static void describe(Describe<UIBuilderManager>& type);

    Ref<Container> createByLayout(const LayoutReference& layout) override;
    void disposeLayout(const Ref<DisplayObject>& tree) override;

private:
    using TreePool = common::system::Pool<Container>;

    struct Origin {
        Weak<Container> tree;
        TreePool* pool;
        bool inPool = false;
    };

    Weak<stage::IAssetSource> assets_;
    Weak<ILayoutProvider> layouts_;
    Ref<stage::LayoutBuilder> builder_;
    /// One a reference: an embedded layout and its name have a pool each.
    std::map<std::pair<bool, std::string>, TreePool> pools_;
    /// An entry whose tree has ended is overwritten by the next tree at that address.
    std::unordered_map<const DisplayObject*, Origin> origins_;
};

}
