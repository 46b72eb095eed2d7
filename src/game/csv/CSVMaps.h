#pragma once

#include "game/csv/CSVParser.h"

// The tables of content/tables: how things look and sound. An empty text means no effect or no sound.
// Those of sounds and arrows answer a miss with nothing; the others with a row that is all zeros.
namespace game::csv {

/// A cell above 0 is an obstacle.
struct MapCsvMap : CSVGrid {
    static void describe(Describe<MapCsvMap>& type);

    using CSVGrid::parse, CSVGrid::sizeX, CSVGrid::sizeY, CSVGrid::getBy, CSVGrid::collection;
};

/// Which of the opponent's towers guards each cell.
struct MapTowerCsvMap : CSVGrid {
    static void describe(Describe<MapTowerCsvMap>& type);

    static constexpr int KING = 1, LEFT = 2, RIGHT = 3;

    using CSVGrid::parse, CSVGrid::collection, CSVGrid::getBy;
};

/// The base of a table with a row for each card, found by the card's `id` or by its `source`.
template <class Self, class Row, bool HasDefaultRow>
class CardTable : public CSVTable<Self, Row> {
protected:
    Ref<Row> getByName(std::string_view name) const { return answer(byName_.find(name)); }
    Ref<Row> getById(int id) const { return answer(byId_.find(id)); }

private:
    void index(const RecordList<Row>& rows) override {
        byId_.rebuild(rows);
        byName_.rebuild(rows);
    }
    Ref<Row> answer(const Ref<Row>& row) const { return HasDefaultRow ? this->orDefault(row) : row; }

    RecordIndex<Row> byId_{&Row::id};
    RecordIndex<Row, std::string> byName_{&Row::name};
};

struct SpellCSV : Object {
    static void describe(Describe<SpellCSV>& type);

    int id = 0;
    std::string name, explosion;
    bool showRadius = false, atTarget = false, shake = false;
    /// Milliseconds after the impact.
    int disposeDelay = 0;
    /// The arc's peak is this times the distance over 32.
    int ballistics = 0;
};

struct SpellCSVMap : CardTable<SpellCSVMap, SpellCSV, true> {
    using CardTable::getByName, CardTable::getById, CSVTable::parse, CSVTable::collection;
};

struct CardCSV : Object {
    static void describe(Describe<CardCSV>& type);

    int id = 0;
    std::string name, attackEffect;
};

struct CardCSVMap : CardTable<CardCSVMap, CardCSV, true> {
    using CSVTable::parse, CardTable::getByName, CardTable::getById;
};

struct CardSoundCSV : Object {
    static void describe(Describe<CardSoundCSV>& type);

    int id = 0;
    std::string name, attack, landing, die, hit, call, fly, move, destoryShield, jump, elixir;
};

struct CardSoundCSVMap : CardTable<CardSoundCSVMap, CardSoundCSV, false> {
    using CardTable::getByName, CardTable::getById, CSVTable::parse;
};

struct BulletCSV : Object {
    static void describe(Describe<BulletCSV>& type);

    std::string name, explosion, soundHit;
    /// The arc's height, and the milliseconds that it stays after the hit.
    int ballistics = 0, disposeDelay = 0;
    bool rotate = false;
    /// At the launch, at the top of the arc and on arrival.
    double scaleStart = 0, scale = 0, scaleEnd = 0;
};

class BulletCSVMap : public CSVTable<BulletCSVMap, BulletCSV> {
public:
    using CSVTable::parse;
    /// By the shooter's `missileSource`.
    Ref<BulletCSV> getBy(std::string_view name) const { return orDefault(byName_.find(name)); }

private:
    void index(const RecordList<BulletCSV>& rows) override { byName_.rebuild(rows); }

    RecordIndex<BulletCSV, std::string> byName_{&BulletCSV::name};
};

/// One arrow of the volley, and its offset at the end of the flight.
struct ArrowCSV : Object {
    static void describe(Describe<ArrowCSV>& type);

    std::string name;
    int x = 0, y = 0;
};

class ArrowsCSVMap : public CSVTable<ArrowsCSVMap, ArrowCSV> {
public:
    Ref<ArrowCSV> getBy(std::string_view name) const { return byName_.find(name); }
    using CSVTable::collection, CSVTable::parse;

private:
    void index(const RecordList<ArrowCSV>& rows) override { byName_.rebuild(rows); }

    RecordIndex<ArrowCSV, std::string> byName_{&ArrowCSV::name};
};

struct ChestSoundCSV : Object {
    static void describe(Describe<ChestSoundCSV>& type);

    int chestType = 0;
    std::string select, open;
};

class ChestSoundCsvMap : public CSVTable<ChestSoundCsvMap, ChestSoundCSV> {
public:
    Ref<ChestSoundCSV> getBy(int chestType) const { return byType_.find(chestType); }
    using CSVTable::parse;

private:
    void index(const RecordList<ChestSoundCSV>& rows) override { byType_.rebuild(rows); }

    RecordIndex<ChestSoundCSV> byType_{&ChestSoundCSV::chestType};
};

}
