#pragma once

namespace game {

/// Makes the toolkit's element kinds creatable by name for the layouts, before the first one is built.
struct ClassLinker {
    /// Registers them, and answers false.
    static bool getValue();
};

}
