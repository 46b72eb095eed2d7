/*
 * Answers what the running application is and leads the player to its store page. The constructor
 * settles once whether the description comes from the native manager held here or from the one
 * passed in, and later queries go through that choice. The store page opens from the alert's
 * callback, not from openUpdate itself.
 */
#include "game/modules/applications/ApplicationManager.h"

#include "game/application/Environment.h"
#include "game/modules/alert/AlertManager.h"
#include "game/modules/applications/IdleManager.h"
#include "host/Host.h"

namespace game::modules {

void ApplicationManager::describe(Describe<ApplicationManager>& type) {
    type.constructor<AlertManager&, Configuration&, IApplicationDescription*>();
}

// native_ is declared before description_, so it is already built when the initializer asks it for
// support. A null applicationDescription falls back to native_ even without support, so
// description_ is never bound to null.
ApplicationManager::ApplicationManager(AlertManager& alertManager, Configuration& configuration,
                                       IApplicationDescription* applicationDescription)
    : description_(native_.support() || !applicationDescription ? &native_ : applicationDescription),
      alerts_(alertManager), configuration_(configuration) {}

std::string ApplicationManager::runtimeVersion() const {
    return native_.support() ? native_.descriptorVersion() : description_->runtimeVersion();
}

void ApplicationManager::openUpdate() {
    alerts_->alert("Update", "Update is available!\nA new version of the game is available.", "DOWNLOAD",
                   {this, &ApplicationManager::openStorePage});
}

void ApplicationManager::openStorePage() {
    if (Environment::isAndroid())
        currentHost().system().openUrl(configuration_->ANDROID_APP_LINK);
    else if (Environment::isIOS())
        currentHost().system().openUrl(Configuration::IOS_APP_LINK);
}

void ApplicationExtension::extend(IContext& context) {
    context.install<ApplicationManager, IdleManager>().install(link<GameDescription, IApplicationDescription>());
}

}
