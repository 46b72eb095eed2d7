#include "game/modules/alert/AlertManager.h"

#include "game/application/Environment.h"
#include "host/Host.h"

namespace game::modules {

void AlertManager::describe(Describe<AlertManager>& type) {
    type.constructor<ILogger&>();
}

void AlertManager::alert(const std::string& title, const std::string& message, const std::string& buttonLabel,
                         const Listener<>& callback) {
    try {
        // Where the system has no dialogs of its own, nothing shows and nothing is said.
        if (!currentHost().system().capabilities().alerts) return;
        currentHost().system().alert(title, message, buttonLabel, callback);
    } catch (const std::exception& error) {
        logger_->error("[game.modules.alert.AlertManager][alert]", &error);
    }
}

}
