#pragma once

#include "game/Prelude.h"

namespace game::modules {

class ApplicationManager;

class VersionManager : public Object {
public:
    static void describe(Describe<VersionManager>& type);

    explicit VersionManager(ApplicationManager& application);

    /// False when this client is older than that version. Three parts count; one that is missing is 0.
    bool verify(std::string_view version) const;

private:
    Weak<ApplicationManager> application_;
};

struct VersionExtension : ExtensionOf<VersionExtension> {
    void extend(IContext& context) override { context.install<VersionManager>(); }
};

}
