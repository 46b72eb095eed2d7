#pragma once

#include "game/configurations/Configuration.h"
#include "game/modules/applications/ApplicationDescription.h"

namespace game::modules {

class AlertManager;

class ApplicationManager : public Object {
public:
    static void describe(Describe<ApplicationManager>& type);

    ApplicationManager(AlertManager& alertManager, Configuration& configuration,
                       IApplicationDescription* applicationDescription = nullptr);

    const stage::XmlDocument* applicationDescriptor() const { return description_->applicationDescriptor(); }
    std::string applicationID() const { return description_->applicationID(); }
    /// The application's own version.
    std::string runtimeVersion() const;

    /// Does nothing inside a page.
    void exit(int errorCode = 0) { native_.exit(errorCode); }
    /// Tells the player that this version is too old, and leads to the store.
    void openUpdate();

private:
    void openStorePage();

    NativeApplicationManager native_;
    Weak<IApplicationDescription> description_;
    Weak<AlertManager> alerts_;
    Weak<Configuration> configuration_;
};

struct ApplicationExtension : ExtensionOf<ApplicationExtension> {
    void extend(IContext& context) override;
};

}
