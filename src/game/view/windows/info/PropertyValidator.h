#pragma once

#include "game/managers/Fwd.h"
#include "game/modules/assets/IAssetProvider.h"

namespace game::records {
struct CardRecord;
}
namespace game::net {
struct Card;
}

namespace game::view {

class InfoProperty;

/// One property of a card, as it is shown.
struct PropertyText {
    std::string value;
    /// What the next level adds; nothing for a property that does not grow.
    int gain = 0;

    bool operator==(const PropertyText&) const = default;
};

/// Writes one property row of a card. One object serves every card, so the grid sets `name` (the property key, which
/// titles the row) and `icon` (a texture name) before every use.
class PropertyValidator {
public:
    PropertyValidator(ITextureProvider& textures, ILocalizeProvider& texts) : textures_(textures), texts_(texts) {}
    virtual ~PropertyValidator() = default;

    /// Each formatter writes its row into the slot; the base writes nothing.
    virtual void update(const Card&, const CardRecord&, InfoProperty&, const CardUpgradeRecordMap&, bool) const {}

    /// Whether the record has a level above the card's and the copies held reach what it needs. Gold does not count.
    static bool availalbeToUpgrade(const Card& card, const CardRecord& record, const CardUpgradeRecordMap& upgrades);

    std::string localize(std::string_view key) const;
    /// Null when there is no such texture.
    Ref<Texture> getTexture(std::string_view name) const;

    std::string name, icon;

private:
    Weak<ITextureProvider> textures_;
    Weak<ILocalizeProvider> texts_;
};

/// The formatters' common writer: the title from the key, the value and gain that `text` gives, and the picture.
class RowValidator : public PropertyValidator {
public:
    using PropertyValidator::PropertyValidator;

    /// The gain shows only when the card can be upgraded, the window offers it, and it is above 0.
    void update(const Card& card, const CardRecord& record, InfoProperty& slot, const CardUpgradeRecordMap& upgrades,
                bool upgradeAvailable) const override;

    /// The value at the card's level, and what the next level adds, before the gain is weighed.
    virtual PropertyText text(const Card& card, const CardRecord& record) const = 0;
};

using PropertyValidators = std::map<std::string, std::unique_ptr<RowValidator>, std::less<>>;

/// The formatters, one object a property key; the four mirror keys have one each, with its own index.
PropertyValidators makePropertyValidators(ITextureProvider& textures, ILocalizeProvider& texts);

}
