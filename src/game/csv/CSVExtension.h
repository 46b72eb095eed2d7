#pragma once

#include "game/Prelude.h"

namespace game::csv {

/// The tables that ship with the game, by table name, in the order they are read.
struct CSVEmbeds : Object {
    static void describe(Describe<CSVEmbeds>& type);
};

/// Under each name of `CSVEmbeds`, the class that reads that table.
struct CSVParserEmbeds : Object {
    static void describe(Describe<CSVParserEmbeds>& type);
};

/// The module's configuration. The tables need nothing once they are read.
class CSVConfiguration : public IConfigurable {
public:
    static void describe(Describe<CSVConfiguration>& type);

    void config(IContext&) override {}
};

/// The module's manager. The tables are found by their own classes, so it holds none of them.
struct CSVManager : Object {
    static void describe(Describe<CSVManager>& type);
};

/// Reads every table at once, so they are complete before any manager exists. Each is injected by its own class.
struct CSVExtension : ExtensionOf<CSVExtension> {
    void extend(IContext& context) override;
};

}
