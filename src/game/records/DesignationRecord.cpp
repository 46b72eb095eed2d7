/*
 * Keeps the designation records both as the list that came and as a table from type to key to
 * text. `parse` fills the two together; `getString` and `getInt` read the table, and `getByType`
 * filters the list.
 */
#include "game/records/DesignationRecord.h"

namespace game::records {

DESCRIBE_RECORD(DesignationRecord, type, key, value)

void DesignationRecordMap::describe(Describe<DesignationRecordMap>& type) {
    type.constructor<>();
}

void DesignationRecordMap::parse(const std::optional<RecordList<DesignationRecord>>& list) {
    // Without a list the former records stay in force.
    if (!list) return;
    collection_ = *list;
    table_.clear();
    // Of two records with the same type and key the later one wins here, while `collection_` keeps
    // both.
    for (const Ref<DesignationRecord>& record : collection_)
        table_[record->type][record->key] = record->value;
}

std::optional<std::string> DesignationRecordMap::getString(std::string_view type, std::string_view key) const {
    const auto group = table_.find(type);
    if (group == table_.end()) return std::nullopt;
    const auto entry = group->second.find(key);
    if (entry == group->second.end()) return std::nullopt;
    return entry->second;
}

namespace {

/// A decimal number only: the server writes no other kind, so "0x32" is no number here.
double decimal(std::string_view text) {
    return text.find_first_of("xX") == std::string_view::npos ? toNumber(text) : NaN;
}

}

int DesignationRecordMap::getInt(std::string_view type, std::string_view key, int defaultValue) const {
    // The default serves only a type without records. A missing key under a known type is
    // converted from empty text instead.
    return table_.contains(type) ? toInt(decimal(getString(type, key).value_or(""))) : defaultValue;
}

RecordList<DesignationRecord> DesignationRecordMap::getByType(std::string_view type) const {
    return collection_.where([&](const DesignationRecord& record) { return record.type == type; });
}

}
