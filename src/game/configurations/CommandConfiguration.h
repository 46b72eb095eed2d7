#pragma once

#include "game/Prelude.h"

namespace game::configurations {

/// The table of the root context's reactions to its modules.
class CommandConfiguration : public IConfigurable {
public:
    static void describe(Describe<CommandConfiguration>& type);

    void config(IContext& context) override;

private:
    enum Runs { ALWAYS, ONCE };

    template <class EventClass, class Command>
    void on(std::string_view key, Runs runs);

    Weak<IEventCommandMap> commands_;
};

}
