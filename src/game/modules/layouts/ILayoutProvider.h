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
    /// A later map of the name replaces it.
    virtual void map(const std::string& name, const EmbeddedFile& value) = 0;
    /// Absent when the reference stands for nothing.
    virtual Value getLayout(const LayoutReference& value) = 0;
};

}
