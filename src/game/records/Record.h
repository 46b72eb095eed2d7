#pragma once

// What records are made of: plain objects whose fields are filled by name from a packet or a table.

#include "game/Prelude.h"
#include "stage/geometry/Point.h"

namespace game::records {

/// A list that has no empty place: a null in the data is left out. No list at all reads as the empty one.
template <class Record>
struct RecordList : std::vector<Ref<Record>> {
    using std::vector<Ref<Record>>::vector;

    /// The records that pass the test, in their order.
    template <class Test>
    RecordList where(Test test) const {
        RecordList passed;
        for (const Ref<Record>& record : *this)
            if (test(*record)) passed.push_back(record);
        return passed;
    }

    /// The first record whose field has that value; empty when there is none.
    template <class Field, class Key>
    Ref<Record> firstWith(Field Record::*field, const Key& key) const {
        for (const Ref<Record>& record : *this)
            if ((*record).*field == key) return record;
        return nullptr;
    }

    /// Ascending. Records of one value keep their order.
    template <class Field>
    void sortBy(Field Record::*field) {
        std::stable_sort(this->begin(), this->end(),
                         [&](const Ref<Record>& a, const Ref<Record>& b) { return (*a).*field < (*b).*field; });
    }
};

/// What the map holds under the key, or else its kind of nothing: 0, or an empty reference.
template <class Map, class Key>
typename Map::mapped_type valueAt(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

/// Finds records by one of their fields. Of two with the same key, the later wins.
template <class Record, class Key = int>
class RecordIndex {
public:
    explicit RecordIndex(Key Record::*key) : key_(key) {}

    void add(const Ref<Record>& record) { records_[(*record).*key_] = record; }
    void add(const RecordList<Record>& list) {
        for (const Ref<Record>& record : list)
            add(record);
    }
    void rebuild(const RecordList<Record>& list) {
        records_.clear();
        add(list);
    }

    template <class Wanted>
    Ref<Record> find(const Wanted& key) const {
        return valueAt(records_, key);
    }

private:
    Key Record::*key_;
    std::map<Key, Ref<Record>, std::less<>> records_;
};

}

namespace common::system::reflection {

template <class Record>
struct ValueTraits<game::records::RecordList<Record>> : ValueTraits<std::vector<Ref<Record>>> {
    static game::records::RecordList<Record> fromValue(const Value& value) {
        game::records::RecordList<Record> list;
        for (const Value& element : value.elements())
            if (const Ref<Record> record = element.as<Record>()) list.push_back(record);
        return list;
    }
};

/// A point travels as `{"x": 1, "y": 2}`. What is missing of it reads as 0.
template <>
struct ValueTraits<stage::Point> {
    static const Class* type();
    static Value toValue(stage::Point point);
    static stage::Point fromValue(const Value& value);
};

}

/// Defines a record's `describe`, with every field under its own name, so that key and field cannot drift apart:
/// `DESCRIBE_RECORD(ItemCount, id, count)`. It takes up to 64 fields.
#define DESCRIBE_RECORD(Record, ...)                                                                                   \
    void Record::describe(Describe<Record>& type) {                                                                    \
        RECORD_RESCAN_64(RECORD_FIELDS(Record, __VA_ARGS__))                                                           \
    }

// A macro cannot call itself, so each rescan uncovers the call for the next field.
#define RECORD_FIELDS(Record, name, ...)                                                                               \
    type.field(#name, &Record::name);                                                                                  \
    __VA_OPT__(RECORD_MORE_FIELDS RECORD_PARENTHESES(Record, __VA_ARGS__))
#define RECORD_MORE_FIELDS() RECORD_FIELDS
#define RECORD_PARENTHESES ()
#define RECORD_RESCAN_64(...) RECORD_RESCAN_16(RECORD_RESCAN_16(RECORD_RESCAN_16(RECORD_RESCAN_16(__VA_ARGS__))))
#define RECORD_RESCAN_16(...) RECORD_RESCAN_4(RECORD_RESCAN_4(RECORD_RESCAN_4(RECORD_RESCAN_4(__VA_ARGS__))))
#define RECORD_RESCAN_4(...) RECORD_RESCAN(RECORD_RESCAN(RECORD_RESCAN(RECORD_RESCAN(__VA_ARGS__))))
#define RECORD_RESCAN(...) __VA_ARGS__
