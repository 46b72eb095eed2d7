/*
 * Declares the desktop's system services, where an alert waits in a queue until poll shows it.
 */
#pragma once

#include "host/System.h"

namespace host::sdl {

/// Needs SDL's video subsystem to be up.
class DesktopSystem final : public System {
public:
    DesktopSystem(Profile profile, Parameters parameters);

    void alert(const std::string& title, const std::string& message, const std::string& button,
               std::function<void()> dismissed) override;
    void setKeepsAwake(bool keepsAwake) override;
    void poll() override;

private:
    // Owns its texts and callback, since the box appears after alert has returned.
    struct Alert {
        std::string title;
        std::string message;
        std::string button;
        std::function<void()> dismissed;
    };

    bool openWebAddress(const std::string& url) override;

    // In the order asked for, which is the order of showing.
    std::vector<Alert> alerts_;
};

}
