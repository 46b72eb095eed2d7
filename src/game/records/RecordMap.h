#pragma once

#include "game/records/Record.h"

namespace game::records {

/// The base of a table from the server whose records are found by `id`. It is empty until the server has sent it, and
/// announces nothing. Every login sends new records: keep one in a `Ref`, never by its address.
template <class Self, class Record>
class RecordMap : public Object {
public:
    static void describe(Describe<Self>& type) { type.template constructor<>(); }

    void parse(const RecordList<Record>& list) {
        collection_ = list;
        Self::KEEPS_FORMER ? byId_.add(list) : byId_.rebuild(list);
    }

    /// Empty for an id that the table lacks.
    Ref<Record> getById(int id) const { return byId_.find(id); }
    /// In the server's order.
    const RecordList<Record>& collection() const { return collection_; }

    /// Whether a record that a later list leaves out can still be found. A table hides this to say so.
    static constexpr bool KEEPS_FORMER = false;

private:
    RecordList<Record> collection_;
    RecordIndex<Record> byId_{&Record::id};
};

}
