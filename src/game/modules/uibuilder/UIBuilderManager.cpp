/*
 * Lends out display trees built from layouts and takes them back for reuse, noting each tree's
 * pool under its address.
 */
#include "game/modules/uibuilder/UIBuilderManager.h"

#include "stage/display/Container.h"
#include "stage/layout/LayoutBuilder.h"

namespace game::modules {

void UIBuilderManager::describe(Describe<UIBuilderManager>& type) {
    type.base<IUIBuilderFactory>()
        .inject("assets", &UIBuilderManager::assets_)
        .inject("layouts", &UIBuilderManager::layouts_);
}

Ref<Container> UIBuilderManager::createByLayout(const LayoutReference& layout) {
    if (!builder_) builder_ = make<stage::LayoutBuilder>(*assets_);
    TreePool& pool = pools_[{layout.isEmbedded, layout.text}];
    Ref<Container> tree = pool.take();
    if (!tree) {
        const Value document = layouts_->getLayout(layout);
        if (!document.isMap()) return nullptr;
        tree = builder_->build(document);
    }
    // Also sets inPool back to false, so the tree can be given back again.
    origins_[tree.get()] = {tree, &pool};
    return tree;
}

void UIBuilderManager::disposeLayout(const Ref<DisplayObject>& tree) {
    if (!tree) return;
    tree->cutFromParent();
    const auto found = origins_.find(tree.get());
    // A tree that was not made here is just cut from its parent.
    if (found == origins_.end()) return;
    Origin& origin = found->second;
    // The exchange lets a second disposal pass without effect; otherwise the pool could lend one
    // tree to two users.
    if (origin.tree && !std::exchange(origin.inPool, true)) origin.pool->put(origin.tree.lock());
}

}
