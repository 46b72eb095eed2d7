#pragma once

#include "embeds/LayoutEmbeds.h"
#include "game/Prelude.h"

namespace game::modules {

/// An embedded layout, a name under which one was mapped, or a layout's JSON text.
struct LayoutReference {
    LayoutReference(const EmbeddedFile& file) : text(file.path), isEmbedded(true) {}
    LayoutReference(std::string nameOrJson) : text(std::move(nameOrJson)) {}
    LayoutReference(const char* nameOrJson) : text(nameOrJson) {}

    std::string text;
    bool isEmbedded = false;
};

class ILayoutProvider : public virtual Object {
public:
    virtual void map(const std::string& name, const EmbeddedFile& value) = 0;
    /// Absent when the reference stands for nothing.
    virtual Value getLayout(const LayoutReference& value) = 0;
};

class IUIBuilderFactory : public virtual Object {
public:
    /// A tree that was given back comes as its last user left it. Empty when the reference stands for nothing.
    virtual Ref<Container> createByLayout(const LayoutReference& layout) = 0;
    /// Cuts the tree from its parent and keeps it for the next request.
    virtual void disposeLayout(const Ref<DisplayObject>& tree) = 0;
};

}
