#pragma once

#include "game/Prelude.h"

namespace host {
class Host;
}

namespace game::modules {

class IApplicationDescription : public virtual Object {
public:
    virtual const stage::XmlDocument* applicationDescriptor() const = 0;
    virtual std::string applicationID() const = 0;
    virtual std::string runtimeVersion() const = 0;
};

/// Reads the descriptor that is built into the program.
class GameDescription : public IApplicationDescription {
public:
    static void describe(Describe<GameDescription>& type);

    GameDescription();

    const stage::XmlDocument* applicationDescriptor() const override { return descriptor_.get(); }
    std::string applicationID() const override { return textOf("id"); }
    /// The application's own version.
    std::string runtimeVersion() const override { return textOf("versionNumber"); }

private:
    std::string textOf(std::string_view localName) const;

    Ref<stage::XmlDocument> descriptor_;
};

/// The installed application. Inside a page there is none: every answer is empty, and every order is ignored.
class NativeApplicationManager : public IApplicationDescription {
public:
    static constexpr std::string_view KEEP_AWAKE = "keepAwake", NORMAL = "normal";

    NativeApplicationManager();

    bool support() const { return bool(host_); }
    // What the runtime's application class can do besides running. This runtime has one window on the desktop and
    // on a phone, and none of these: no dock, menu bar, tray, start at login or choice of default application.
    bool supportsDefaultApplication() const { return false; }
    bool supportsDockIcon() const { return false; }
    bool supportsMenu() const { return false; }
    bool supportsStartAtLogin() const { return false; }
    bool supportsSystemTrayIcon() const { return false; }
    void exit(int errorCode = 0);
    /// The window is the runtime's one window, which the system brings forward by itself.
    void activate(const Object* nativeWindow = nullptr) const { static_cast<void>(nativeWindow); }
    const stage::XmlDocument* applicationDescriptor() const override;
    std::string descriptorVersion() const { return support() ? packaged_.runtimeVersion() : ""; }

    // The native application's own events, which no module listens to.
    void addEventListener(std::string_view type, const EventListener& listener);
    void dispatchEvent(Event& event);
    bool hasEventListener(std::string_view type, const EventListener& listener = {}) const;
    void removeEventListener(std::string_view type, const EventListener& listener);
    bool willTrigger(std::string_view type) const { return hasEventListener(type); }

    std::string applicationID() const override { return support() ? packaged_.applicationID() : ""; }
    /// Whether closing the last window ends the application, as it always does where there is one.
    bool autoExit() const { return autoExit_; }
    void setAutoExit(bool autoExit) { autoExit_ = support() && autoExit; }
    /// The descriptor names no publisher.
    std::string publisherID() const { return {}; }
    /// The runtime is built into the application, with no patches of its own.
    int runtimePatchLevel() const { return 0; }
    /// The runtime is built into the application, and has its version.
    std::string runtimeVersion() const override { return descriptorVersion(); }
    std::string_view systemIdleMode() const;
    void setSystemIdleMode(std::string_view mode);
    /// Milliseconds since the player last touched, moved the pointer, scrolled or typed.
    double timeSinceLastUserInput() const;
    bool executeInBackground() const { return executeInBackground_; }
    void setExecuteInBackground(bool inBackground) { executeInBackground_ = support() && inBackground; }

private:
    Weak<host::Host> host_;
    GameDescription packaged_;
    Ref<EventDispatcher> events_ = make<EventDispatcher>();
    bool autoExit_ = support(), executeInBackground_ = false;
};

}
