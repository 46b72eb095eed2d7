/*
 * Describes the language records field by field and takes in the lists of languages.
 */
#include "game/records/LocalizationRecord.h"

namespace game::records {

DESCRIBE_RECORD(LocalizationTexts, id, value)
DESCRIBE_RECORD(LocalizationRecord, name, language, texts)

void LocalizationRecordMap::describe(Describe<LocalizationRecordMap>& type) {
    type.constructor<>();
}

void LocalizationRecordMap::parse(const RecordList<LocalizationRecord>& languages) {
    collection_ = languages;
    // This adds without clearing, so entries of earlier lists stay in both indexes.
    byName_.add(languages);
    byLanguage_.add(languages);
}

bool LocalizationRecordMap::contains(std::string_view language) const {
    // Asks the present list, because byLanguage_ may still hold languages of earlier ones.
    return bool(collection_.firstWith(&LocalizationRecord::language, language));
}

}
