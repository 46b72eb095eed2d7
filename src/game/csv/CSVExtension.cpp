#include "game/csv/CSVExtension.h"

#include "game/csv/CSVMaps.h"

namespace game::csv {

namespace {

template <class Parser>
void installTable(IContext& context, const EmbeddedFile& file) {
    const auto table = make<Parser>();
    context.install(table);
    table->parse(file.read());
}

}

void CSVExtension::extend(IContext& context) {
    installTable<SpellCSVMap>(context, CSVEmbeds::spells);
    installTable<MapCsvMap>(context, CSVEmbeds::map);
    installTable<MapTowerCsvMap>(context, CSVEmbeds::mapTower);
    installTable<BulletCSVMap>(context, CSVEmbeds::bullets);
    installTable<CardCSVMap>(context, CSVEmbeds::cards);
    installTable<ArrowsCSVMap>(context, CSVEmbeds::arrows);
    installTable<CardSoundCSVMap>(context, CSVEmbeds::cardSounds);
    installTable<ChestSoundCsvMap>(context, CSVEmbeds::chestSounds);
}

}
