#pragma once

#include "game/modules/consoles/Console.h"

namespace game::locations {
class Location;
}
namespace game::managers {
class WindowData;
class WindowId;
}

namespace game::modules {

/// The table of the console's slash commands. Each looks up what it needs in the root context when it runs.
class ConsoleCommandsConfiguration : public IConfigurable {
public:
    static void describe(Describe<ConsoleCommandsConfiguration>& type);

    void config(IContext& context) override;

private:
    using Text = const std::string&;

    template <class T>
    T& the() const {
        return *context_->getObject<T>();
    }

    template <class Action>
    void add(const char* name, const char* description, Action action, std::string (*mask)(std::string_view) = nullptr);
    /// Null, with that error in the console, when no battle is loaded.
    Location* battle(const char* otherwise = "location is not loaded") const;
    /// A command that calls a method of the battle or of one of its managers.
    template <class Target>
    void addForBattle(const char* name, const char* description, void (Target::*method)());

    void addInspectors();
    void connect(Text address);
    void showScreen(Text id);
    void drawPath(Text objectId);
    void setItem(Text words);
    void userAuth(Text words);
    void printAuth();
    void openWindow(Text id);
    /// What the console gives a window that it opens.
    Ref<WindowData> blankDataOf(const WindowId& window) const;

    Weak<IContext> context_;
    Weak<Console> console_;
};

}
