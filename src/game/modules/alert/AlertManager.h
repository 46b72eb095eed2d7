/*
 * Declares a manager that hands a dialog request to the host, and the extension that installs it
 * into a context.
 */
#pragma once

#include "game/modules/logs/Logger.h"

namespace game::modules {

/// Shows the system's own dialog, with one button.
class AlertManager : public Object {
public:
    static void describe(Describe<AlertManager>& type);

    explicit AlertManager(ILogger& logger) : logger_(logger) {}

    // Where the system has no dialogs the callback is not handed on, so callers must not depend on
    // it. A `std::exception` is logged and goes no further.
    void alert(const std::string& title, const std::string& message, const std::string& buttonLabel,
               const Listener<>& callback);

private:
    Weak<ILogger> logger_;
};

struct AlertExtension : ExtensionOf<AlertExtension> {
    void extend(IContext& context) override { context.install<AlertManager>(); }
};

}
