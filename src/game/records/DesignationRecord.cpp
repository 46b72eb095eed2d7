#include "game/records/DesignationRecord.h"

namespace game::records {

DESCRIBE_RECORD(DesignationRecord, type, key, value)

void DesignationRecordMap::describe(Describe<DesignationRecordMap>& type) {
    type.constructor<>();
}

void DesignationRecordMap::parse(const std::optional<RecordList<DesignationRecord>>& list) {
    if (!list) return;
    collection_ = *list;
    table_.clear();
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

int DesignationRecordMap::getInt(std::string_view type, std::string_view key, int defaultValue) const {
    return table_.contains(type) ? toInt(toNumber(getString(type, key).value_or(""))) : defaultValue;
}

RecordList<DesignationRecord> DesignationRecordMap::getByType(std::string_view type) const {
    return collection_.where([&](const DesignationRecord& record) { return record.type == type; });
}

}
