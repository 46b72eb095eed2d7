/*
 * Finds the layout for a reference: an embedded path first, then a mapped name, and last the text
 * itself as JSON. The first two go through a cache, while JSON text is parsed anew on each call.
 */
#include "game/modules/layouts/LayoutProvider.h"

#include "base/Json.h"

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

// An absent entry means not decoded yet. A failed parse leaves it absent, so the next request
// tries again.
const Value& LayoutProvider::decoded(const std::string& path) {
    Value& layout = cache_[path];
    try {
        if (layout.isAbsent()) layout = parseJson(EmbeddedFile{path.c_str()}.read());
    } catch (const SyntaxError& error) {
        throw SyntaxError(path + " is damaged: " + error.what());
    }
    return layout;
}

}
