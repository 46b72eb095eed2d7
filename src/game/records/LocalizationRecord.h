#pragma once

#include "game/records/Record.h"

namespace game::records {

struct LocalizationTexts : Object {
    static void describe(Describe<LocalizationTexts>& type);

    std::string id, value;
};

struct LocalizationRecord : Object {
    static void describe(Describe<LocalizationRecord>& type);

    /// What the list of languages shows, which may be a text key, and the code: "en".
    std::string name, language;
    RecordList<LocalizationTexts> texts;
};

/// The languages that the server offers. One that a later list leaves out can still be got, but is not contained.
class LocalizationRecordMap : public Object {
public:
    static void describe(Describe<LocalizationRecordMap>& type);

    void parse(const RecordList<LocalizationRecord>& languages);

    Ref<LocalizationRecord> getByName(std::string_view name) const { return byName_.find(name); }
    Ref<LocalizationRecord> getByLanguage(std::string_view language) const { return byLanguage_.find(language); }
    bool contains(std::string_view language) const;
    const RecordList<LocalizationRecord>& collection() const { return collection_; }

private:
    RecordList<LocalizationRecord> collection_;
    RecordIndex<LocalizationRecord, std::string> byName_{&LocalizationRecord::name};
    RecordIndex<LocalizationRecord, std::string> byLanguage_{&LocalizationRecord::language};
};

}
