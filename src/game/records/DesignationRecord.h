#pragma once

#include "game/records/DesignationNames.h"
#include "game/records/Record.h"

namespace game::records {

/// One of the server's tunable values.
struct DesignationRecord : Object {
    static void describe(Describe<DesignationRecord>& type);

    std::string type, key, value;
};

class DesignationRecordMap : public Object {
public:
    static void describe(Describe<DesignationRecordMap>& type);

    /// With no list the former one stays in force.
    void parse(const std::optional<RecordList<DesignationRecord>>& list);

    std::optional<std::string> getString(std::string_view type, std::string_view key) const;
    /// The value read as a decimal number, its fraction dropped; a value that is no number gives 0. The default serves
    /// only when the whole type is absent; a key that is missing in it gives 0.
    int getInt(std::string_view type, std::string_view key, int defaultValue = 0) const;
    RecordList<DesignationRecord> getByType(std::string_view type) const;
    const RecordList<DesignationRecord>& collection() const { return collection_; }

private:
    template <class T>
    using ByText = std::map<std::string, T, std::less<>>;

    RecordList<DesignationRecord> collection_;
    ByText<ByText<std::string>> table_;
};

}
