/*
 * Holds the names given to embedded layouts apart from the decoded documents. The cache goes by
 * path, so two names for one file share a document, and mapping a name anew leaves no stale entry.
 */
#pragma once

#include "game/modules/layouts/ILayoutProvider.h"

namespace game::modules {

/// Decodes each embedded layout once.
class LayoutProvider : public ILayoutProvider {
public:
    static void describe(Describe<LayoutProvider>& type);

    void map(const std::string& name, const EmbeddedFile& value) override { paths_[name] = value.path; }
    Value getLayout(const LayoutReference& value) override;

private:
    const Value& decoded(const std::string& path);

    std::unordered_map<std::string, std::string> paths_;
    std::unordered_map<std::string, Value> cache_;
};

}
