#pragma once

#include "embeds/EmbeddedFile.h"
#include "game/Prelude.h"

namespace game::csv {

struct CSVEmbeds {
    static constexpr EmbeddedFile spells{"embeds/tables/spells.csv"};
    static constexpr EmbeddedFile map{"embeds/tables/map.csv"};
    static constexpr EmbeddedFile mapTower{"embeds/tables/mapTower.csv"};
    static constexpr EmbeddedFile bullets{"embeds/tables/bullets.csv"};
    static constexpr EmbeddedFile cards{"embeds/tables/cards.csv"};
    static constexpr EmbeddedFile arrows{"embeds/tables/arrows.csv"};
    static constexpr EmbeddedFile cardSounds{"embeds/tables/cardSounds.csv"};
    static constexpr EmbeddedFile chestSounds{"embeds/tables/chestSounds.csv"};
};

/// Reads every table at once, so they are complete before any manager exists. Each is injected by its own class.
struct CSVExtension : ExtensionOf<CSVExtension> {
    void extend(IContext& context) override;
};

}
