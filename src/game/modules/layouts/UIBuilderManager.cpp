/*
 * Resolves layout references to JSON documents and builds display trees from them, reusing trees
 * that were given back. `createByLayout` tries the pool of its reference before it asks for the
 * document and builds. It notes each tree's pool in `origins_`, where `disposeLayout` looks it up.
 */
#include "game/modules/layouts/UIBuilderManager.h"

#include "base/Json.h"
#include "stage/display/Container.h"
#include "stage/layout/LayoutBuilder.h"

namespace game::modules {

void LayoutProvider::describe(Describe<LayoutProvider>& type) {
    type.base<ILayoutProvider>();
}

Value LayoutProvider::getLayout(const LayoutReference& value) {
    if (value.isEmbedded) return decoded(value.text);
    if (const auto mapped = paths_.find(value.text); mapped != paths_.end()) return decoded(mapped->second);
    try {
        return parseJson(value.text);
    } catch (const SyntaxError&) {
        return {};
    }
}

// Decodes a file on first use. After a failed parse the entry stays absent, so the error comes
// again on the next request.
const Value& LayoutProvider::decoded(const std::string& path) {
    Value& layout = cache_[path];
    try {
        if (layout.isAbsent()) layout = parseJson(EmbeddedFile{path.c_str()}.read());
    } catch (const SyntaxError& error) {
        throw SyntaxError(path + " is damaged: " + error.what());
    }
    return layout;
}

void UIBuilderManager::describe(Describe<UIBuilderManager>& type) {
    type.base<IUIBuilderFactory>()
        .inject("assets", &UIBuilderManager::assets_)
        .inject("layouts", &UIBuilderManager::layouts_);
}

Ref<Container> UIBuilderManager::createByLayout(const LayoutReference& layout) {
    // The flag is part of the key, so an embedded path and a name of the same text have separate
    // pools.
    TreePool& pool = pools_[{layout.isEmbedded, layout.text}];
    Ref<Container> tree = pool.take();
    if (!tree) {
        const Value document = layouts_->getLayout(layout);
        if (!document.isMap()) return nullptr;
        if (!builder_) builder_ = make<stage::LayoutBuilder>(*assets_);
        tree = builder_->build(document);
    }
    // Written for reused trees as well: the new record replaces the one marked `inPool`, so the
    // tree can be given back again.
    origins_[tree.get()] = {tree, &pool};
    return tree;
}

void UIBuilderManager::disposeLayout(const Ref<DisplayObject>& tree) {
    if (!tree) return;
    tree->cutFromParent();
    const auto found = origins_.find(tree.get());
    // A tree that was not made here is cut from its parent and no more.
    if (found == origins_.end()) return;
    Origin& origin = found->second;
    // `exchange` sets the mark and tells its former state, so giving a tree back twice puts it in
    // the pool once.
    if (origin.tree && !std::exchange(origin.inPool, true)) origin.pool->put(origin.tree.lock());
}

}
