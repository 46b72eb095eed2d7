/*
 * Ships the game's tables and reads them while the context is being extended. One list, `TABLES`,
 * feeds two catalogues, file paths and reader classes, under the same names.
 * `CSVExtension::extend` walks the first, looks up each reader in the second, then creates,
 * installs and fills it.
 */
#include "game/csv/CSVExtension.h"

#include "common/system/ClassType.h"
#include "embeds/EmbeddedFile.h"
#include "game/csv/CSVMaps.h"

namespace game::csv {

namespace {

/// Each table and its reader, in the order they are read.
struct Table {
    const char* name;
    // A function, not a reference, so `classOf` runs when `CSVParserEmbeds` is described and not
    // while `TABLES` is being initialised.
    const Class& (*parser)();
};

// A new table needs just a row here: "spells" yields both the path "embeds/tables/spells.csv" and
// the reader `SpellCSVMap`.
const Table TABLES[] = {
    {"spells", classOf<SpellCSVMap>},         {"map", classOf<MapCsvMap>},
    {"mapTower", classOf<MapTowerCsvMap>},    {"bullets", classOf<BulletCSVMap>},
    {"cards", classOf<CardCSVMap>},           {"arrows", classOf<ArrowsCSVMap>},
    {"cardSounds", classOf<CardSoundCSVMap>}, {"chestSounds", classOf<ChestSoundCsvMap>},
};

}

void CSVEmbeds::describe(Describe<CSVEmbeds>& type) {
    for (const Table& table : TABLES)
        type.constant(table.name, "embeds/tables/" + std::string(table.name) + ".csv");
}

void CSVParserEmbeds::describe(Describe<CSVParserEmbeds>& type) {
    for (const Table& table : TABLES)
        type.constant(table.name, table.parser());
}

void CSVConfiguration::describe(Describe<CSVConfiguration>& type) {
    type.base<IConfigurable>();
}

void CSVManager::describe(Describe<CSVManager>& type) {
    type.constructor<>();
}

void CSVExtension::extend(IContext& context) {
    context.install<CSVConfiguration, CSVManager>();
    using common::system::ClassType;
    const Class& parsers = classOf<CSVParserEmbeds>();
    const auto& parserClasses = ClassType::getClassType(parsers);
    for (const CatalogueEntry& table : entriesOf(classOf<CSVEmbeds>())) {
        // The member is used without a check for a miss; that holds because both catalogues are
        // built from `TABLES` and so share their names.
        const Value parserClass = parserClasses.getMember(table.name)->readValue(parsers);
        const auto parser = ClassType::newInstance(*ClassType::getAsClass(parserClass)).as<ICSVParser>();
        // The very instance that is installed is the one filled next, so whoever is injected with
        // it sees the rows.
        context.install(parser);
        parser->parse(table.read());
    }
}

}
