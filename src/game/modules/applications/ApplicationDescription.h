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
    void exit(int errorCode = 0);

    const stage::XmlDocument* applicationDescriptor() const override;
    std::string applicationID() const override { return support() ? packaged_.applicationID() : ""; }
    std::string descriptorVersion() const { return support() ? packaged_.runtimeVersion() : ""; }
    /// The runtime is built into the application, and has its version.
    std::string runtimeVersion() const override { return descriptorVersion(); }

    std::string_view systemIdleMode() const;
    void setSystemIdleMode(std::string_view mode);

private:
    Weak<host::Host> host_;
    GameDescription packaged_;
};

}
