/*
 * Turns a card's numbers into the text of its property rows. makePropertyValidators builds one
 * formatter object for each property key, and InfoProperties looks them up by that key. The shared
 * RowValidator::update calls the formatter's `text` for a value and a gain, decides whether the
 * gain may show, and writes the slot. The formatters read the level from the card and the numbers
 * from the record; name and icon are set on them from outside before each update.
 */
#include "game/view/windows/info/PropertyValidator.h"

#include "game/Texts.h"
#include "game/managers/cards/CardPropertiesManager.h"
#include "game/managers/localization/ILocalizeProvider.h"
#include "game/net/payloads/ItemPayloads.h"
#include "game/records/CardRecord.h"
#include "game/view/windows/info/InfoProperties.h"

namespace game::view {

namespace {

// These are doubles so that dividing an int field keeps the fraction: 1500 / 1000 gives 1.5, not
// 1.
constexpr double MILLISECONDS = 1000, PER_CELL = 100;

/// A value of the level records, and its growth to the next level. `HealthValidator` is the model of these.
template <int CardLevelRecord::*FIELD>
class LevelValidator : public RowValidator {
public:
    using RowValidator::RowValidator;

    // The field is a template argument, so one body serves each column of the level records.
    PropertyText text(const Card& card, const CardRecord& record) const override {
        const int value = record.getLevel(card.level).*FIELD;
        // With 100 at this level and 110 at the next, the value is "100" and the gain 10. Whether
        // a next level can be reached is not checked here; RowValidator::update does that.
        return {std::to_string(value), toInt(double(record.getLevel(nextLevel(card.level)).*FIELD) - value)};
    }
};

using HealthValidator = LevelValidator<&CardLevelRecord::hp>;
using DamageValidator = LevelValidator<&CardLevelRecord::damage>;
using DamageZoneValidator = LevelValidator<&CardLevelRecord::damage>;
using DeathDamageValidator = LevelValidator<&CardLevelRecord::deathDamage>;
using DamageKingTowerValidator = LevelValidator<&CardLevelRecord::damageKingTower>;
using SpawnUnitLevelValidator = LevelValidator<&CardLevelRecord::spawnUnitLevel>;

/// Damage per second of the attack interval, and the damage that the next level adds per second, each cut to a
/// whole number.
class DPSValidator : public RowValidator {
public:
    using RowValidator::RowValidator;

    PropertyText text(const Card& card, const CardRecord& record) const override {
        const auto perSecond = [&](double damage) {
            // An interval of 0 gives 0 and avoids the division. Otherwise 100 damage every 1500 ms
            // is 100 / 1.5 = 66.67, cut to 66.
            return record.attackSpeed == 0 ? 0 : toInt(damage / (record.attackSpeed / MILLISECONDS));
        };
        const int now = record.getLevel(card.level).damage;
        // The gain is worked out from the damage difference and cut on its own, so it can differ
        // from the difference of two shown values. At 1500 ms, going from 100 to 110 damage gives
        // 10 / 1.5, shown as 6, though the values themselves go from 66 to 73.
        return {std::to_string(perSecond(now)), perSecond(double(record.getLevel(nextLevel(card.level)).damage) - now)};
    }
};

/// Seconds between attacks, without trailing zeros.
class AttackSpeedValidator : public RowValidator {
public:
    using RowValidator::RowValidator;

    PropertyText text(const Card&, const CardRecord& record) const override {
        // Only the value is given, so the gain keeps its default of 0 and no gain is shown. The
        // same holds for the formatters below.
        return {Value(record.attackSpeed / MILLISECONDS).toString()};
    }
};

/// A length in board cells, with one decimal.
template <int CardRecord::*FIELD>
class CellsValidator : public RowValidator {
public:
    using RowValidator::RowValidator;

    PropertyText text(const Card&, const CardRecord& record) const override {
        // A field of 550 becomes "5.5" and 500 becomes "5.0". Range and radius read the same
        // field.
        return {toFixed(record.*FIELD / PER_CELL, 1)};
    }
};

using SpeedValidator = CellsValidator<&CardRecord::movementSpeed>;
using RangeValidator = CellsValidator<&CardRecord::attackRange>;
using RadiusValidator = CellsValidator<&CardRecord::attackRange>;

/// A time in seconds, with one decimal and the unit.
template <int CardRecord::*FIELD>
class SecondsValidator : public RowValidator {
public:
    using RowValidator::RowValidator;

    PropertyText text(const Card&, const CardRecord& record) const override {
        // The number comes first and the localized unit is joined to it without a space, so 3500
        // gives "3.5" and then the unit.
        return {toFixed(record.*FIELD / MILLISECONDS, 1) + localize(Texts::S)};
    }
};

using DeployTimeValidator = SecondsValidator<&CardRecord::deployTime>;
using SpawnUnitTimeValidator = SecondsValidator<&CardRecord::spawnSpeed>;
using DurationValidator = SecondsValidator<&CardRecord::lifeTime>;

class DeployCountValidator : public RowValidator {
public:
    using RowValidator::RowValidator;

    PropertyText text(const Card&, const CardRecord& record) const override {
        // A count of 3 is written as "x3".
        return {"x" + std::to_string(record.deployCount)};
    }
};

class TargetValidator : public RowValidator {
public:
    using RowValidator::RowValidator;

    PropertyText text(const Card&, const CardRecord& record) const override {
        // The target is first mapped to a text key, which is then localized.
        return {localize(TargetType::getLocalizationKey(record.target))};
    }
};

class ElixirProduceValidator : public RowValidator {
public:
    using RowValidator::RowValidator;

    PropertyText text(const Card&, const CardRecord& record) const override {
        return {std::to_string(record.elixirProduction)};
    }
};

/// The level at which a mirrored card of rarity `index` comes out.
class MirrorValidator : public RowValidator {
public:
    MirrorValidator(ITextureProvider& textures, ILocalizeProvider& texts, int index)
        : RowValidator(textures, texts), index_(index) {}

    PropertyText text(const Card& card, const CardRecord&) const override {
        // The result depends on the level of the card shown, so it changes with the level that the
        // window was opened with.
        return {std::to_string(CardType::getMirrorCardLevel(index_, card.level))};
    }

private:
    // Fixed when the formatter is made, which is why each mirror key needs an object of its own.
    int index_;
};

// Collects the formatters while holding the two providers, so that each `add` names just a type, a
// key and any extra constructor arguments.
struct Maker {
    template <class Validator, class... More>
    void add(CardProperty::Key key, More... more) {
        // Emplacing a key that is already present changes nothing: the first formatter for a key
        // stays.
        made.emplace(key, std::make_unique<Validator>(textures, texts, more...));
    }

    ITextureProvider& textures;
    ILocalizeProvider& texts;
    PropertyValidators made;
};

}

void RowValidator::update(const Card& card, const CardRecord& record, InfoProperty& slot,
                          const CardUpgradeRecordMap& upgrades, bool upgradeAvailable) const {
    const PropertyText written = text(card, record);
    // All three conditions must hold. A gain of 10 stays hidden when 20 of 50 needed copies are
    // held, and the row then shows the plain value.
    const bool gains = written.gain > 0 && upgradeAvailable && availalbeToUpgrade(card, record, upgrades);
    // The space before the plus sign is part of the gain's text, so a gain of 10 is written "
    // +10".
    slot.update(localize(name), written.value, getTexture(icon),
                gains ? std::optional(" +" + std::to_string(written.gain)) : std::nullopt);
}

bool PropertyValidator::availalbeToUpgrade(const Card& card, const CardRecord& record,
                                           const CardUpgradeRecordMap& upgrades) {
    // The level check comes first, so the upgrade table is not asked about a card that has no
    // further level.
    return record.availableToUpgrade(card.level) &&
           card.count >= upgrades.getCardCount(record.cardType, nextLevel(card.level));
}

std::string PropertyValidator::localize(std::string_view key) const {
    return texts_->localize(key);
}

Ref<Texture> PropertyValidator::getTexture(std::string_view name) const {
    return textures_->getTexture(name);
}

PropertyValidators makePropertyValidators(ITextureProvider& textures, ILocalizeProvider& texts) {
    Maker maker{textures, texts, {}};
    maker.add<HealthValidator>(CardProperty::CARD_HP);
    maker.add<DamageValidator>(CardProperty::CARD_DAMAGE);
    // This is the same type as DamageValidator, since both read `damage`, but a separate object
    // under its own key.
    maker.add<DamageZoneValidator>(CardProperty::CARD_AREA_DAMAGE);
    maker.add<DeathDamageValidator>(CardProperty::CARD_DEATH_DAMAGE);
    maker.add<DamageKingTowerValidator>(CardProperty::CARD_CRON_DAMAGE);
    maker.add<SpawnUnitLevelValidator>(CardProperty::CARD_PERS_LVL);
    maker.add<DPSValidator>(CardProperty::CARD_DPS);
    maker.add<AttackSpeedValidator>(CardProperty::CARD_ATTACK_SPEED);
    maker.add<SpeedValidator>(CardProperty::CARD_SPEED);
    maker.add<RangeValidator>(CardProperty::CARD_RANGE);
    maker.add<RadiusValidator>(CardProperty::CARD_RADIUS);
    maker.add<DeployTimeValidator>(CardProperty::CARD_DEPLOY);
    maker.add<SpawnUnitTimeValidator>(CardProperty::CARD_SPAWN);
    maker.add<DurationValidator>(CardProperty::CARD_LIFE_TIME);
    maker.add<DeployCountValidator>(CardProperty::CARD_COUNT);
    maker.add<TargetValidator>(CardProperty::CARD_TARGET);
    maker.add<ElixirProduceValidator>(CardProperty::CARD_PRODUCE);
    const CardProperty::Key mirrors[] = {CardProperty::CARD_MIRROR_1, CardProperty::CARD_MIRROR_2,
                                         CardProperty::CARD_MIRROR_3, CardProperty::CARD_MIRROR_4};
    for (int index = 0; index < 4; ++index)
        maker.add<MirrorValidator>(mirrors[index], index);
    // The explicit move is required: `made` is a member, so it is not moved on its own, and a map
    // of unique_ptr cannot be copied.
    return std::move(maker.made);
}

}
