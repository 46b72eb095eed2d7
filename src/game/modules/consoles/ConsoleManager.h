#pragma once

#include "game/modules/consoles/Console.h"

namespace game {
class Application;
}

namespace game::modules {

class ConsolePanel;
class ConsoleRemoting;

/// Owns the console, which gathers the log from the start, and shows it over everything.
class ConsoleManager : public Object {
public:
    static void describe(Describe<ConsoleManager>& type);

    ConsoleManager(Engine& engine, ILogger& logger);

    bool opened() const { return opened_; }
    void open();
    void close();
    void toggle() { opened() ? close() : open(); }

    Console& console() { return console_; }
    /// The display-tree debugger: writes the tree under the root to the console.
    void printDisplayTree(const DisplayObject& root);

private:
    void printBranch(const DisplayObject& object, int depth);

    Weak<Engine> engine_;
    Weak<ILogger> logger_;
    Console console_;
    Ref<ConsolePanel> panel_;
    bool opened_ = false;
};

class ConsoleConfiguration : public IConfigurable {
public:
    static void describe(Describe<ConsoleConfiguration>& type);

    void config(IContext& context) override;

private:
    Weak<ConsoleManager> manager_;
    Weak<Application> application_;
    Ref<ConsoleRemoting> remoting_;
};

struct ConsoleExtension : ExtensionOf<ConsoleExtension> {
    void extend(IContext& context) override;
};

}
