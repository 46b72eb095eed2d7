/*
 * Subscribes a console to the logger as soon as the manager exists, and puts a panel for it on the
 * native stage on demand. The panel is built at the first opening and then reused, so closing
 * merely takes it off the stage while the console goes on collecting lines. Configuration reaches
 * the same console through the manager, sets its options, and then starts the remote mirror with
 * the password from the application's settings.
 */
#include "game/modules/consoles/ConsoleManager.h"

#include "game/application/Application.h"
#include "game/modules/consoles/ConsoleCommandsConfiguration.h"
#include "game/modules/consoles/ConsolePanel.h"
#include "game/modules/consoles/ConsoleRemoting.h"
#include "host/Host.h"
#include "stage/Engine.h"
#include "stage/display/Stage.h"

namespace game::modules {

namespace {

constexpr int FRAME_RATE = 60;

}

void ConsoleManager::describe(Describe<ConsoleManager>& type) {
    type.constructor<Engine&, ILogger&>();
}

ConsoleManager::ConsoleManager(Engine& engine, ILogger& logger) : engine_(engine), logger_(logger) {
    logger.printed.add({&console_, &Console::print});
    logger.inspected.add({&console_, &Console::inspect});
}

void ConsoleManager::open() {
    try {
        // A failed construction is written to the log and leaves panel_ null, so the next call of
        // open() tries again.
        if (!panel_) panel_ = make<ConsolePanel>(console_);
    } catch (const std::exception& error) {
        logger_->error(std::string("[ConsoleManager][consoleShowHide] ") + error.what());
    }
    if (panel_) {
        engine_->host().setFrameRate(FRAME_RATE);
        engine_->nativeStage().insert(panel_);
    }
    opened_ = true;
}

void ConsoleManager::close() {
    // Closing before the first opening, or twice, finds no panel on the stage and merely clears
    // the flag.
    if (panel_ && panel_->stage()) panel_->cutFromParent();
    opened_ = false;
}

void ConsoleManager::printDisplayTree(const DisplayObject& root) {
    printBranch(root, 0);
}

void ConsoleManager::printBranch(const DisplayObject& object, int depth) {
    console_.print(Console::Level::Ordinary,
                   formatString("{0}{1} at {2}, {3}{4} ", std::string(depth, ' '), object.toString(),
                                toFixed(object.x(), 0), toFixed(object.y(), 0), object.visible() ? "" : " hidden") +
                       object.name());
    // A hidden container gets its own line, but its children are left out. Each level indents by
    // one more space, so a grandchild of the root starts with two.
    if (const auto* container = as<Container>(&object); container && object.visible())
        for (const Ref<DisplayObject>& child : container->children())
            printBranch(*child, depth + 1);
}

void ConsoleConfiguration::describe(Describe<ConsoleConfiguration>& type) {
    type.base<IConfigurable>()
        .inject("manager", &ConsoleConfiguration::manager_)
        .inject("application", &ConsoleConfiguration::application_);
}

void ConsoleConfiguration::config(IContext&) {
    Console& console = manager_->console();
    console.style = Console::Style::Large;
    console.alwaysOnTop = console.commandLineAllowed = true;
    console.commandLineAutoCompletion = console.commandLineAutoScope = true;
    console.lineNumbers = console.timeStamps = console.commandLine = true;
    remoting_ = make<ConsoleRemoting>(console, application_->settings.remotingPassword);
}

void ConsoleExtension::extend(IContext& context) {
    context.install<ConsoleManager, ConsoleConfiguration, ConsoleCommandsConfiguration>();
}

}
